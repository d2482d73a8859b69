// The replay reader: any file is read or refused with a reason, never a crash; what it reads is
// written back as a file that reads to the same recording.

#include "FuzzTarget.h"

#include "engine/input/InputRecording.h"

#include <sstream>

REEF_FUZZ_TARGET(Replay) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    auto recording = Engine::InputRecording::Read(in, "fuzz", error);
    if (!recording) {
        if (error.empty()) Fuzz::Broken("a refused replay gives no reason");
        return 0;
    }
    std::ostringstream out;
    recording->Write(out);
    std::istringstream back(out.str());
    auto again = Engine::InputRecording::Read(back, "fuzz", error);
    if (!again) Fuzz::Broken("a written replay is refused");
    if (!(*again == *recording)) Fuzz::Broken("a written replay reads back as another recording");
    return 0;
}
