// The save document reader: any bytes read without a crash, and whatever was read is written back
// as a document that reads cleanly to the very same document.

#include "FuzzTarget.h"

#include "game/frame/save/InitialSaveData.h"
#include "game/frame/save/SaveDocument.h"

#include <string_view>

using namespace Content::Scripts::Save;

REEF_FUZZ_TARGET(SaveDocument) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    InitialSaveData first;
    const SaveReadReport report = SaveDocument::Read(first, text);
    (void)report.DescribeUnreadable();
    (void)report.DescribeAdjusted();
    const std::string written = SaveDocument::Write(first);
    InitialSaveData second;
    const SaveReadReport again = SaveDocument::Read(second, written);
    if (!again.Clean() || !again.clamped.empty()) Fuzz::Broken("a written save does not read cleanly");
    if (SaveDocument::Write(second) != written) Fuzz::Broken("a written save reads back as another document");
    return 0;
}
