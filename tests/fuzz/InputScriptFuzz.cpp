// The input script parser: any text is taken or refused with a reason naming the line, never a crash.

#include "FuzzTarget.h"

#include "app/InputScript.h"

REEF_FUZZ_TARGET(InputScript) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = App::InputScript::Parse(text, "fuzz", error);
    if (!script && error.rfind("fuzz", 0) != 0) Fuzz::Broken("a refused script does not name its file");
    return 0;
}
