// In the browser the data files are packed into the page's file system under /brambulon/; under node (the
// headless driver's tests) they lie beside the program's .js file, on the real file system.
#include <emscripten.h>

#include <cstdlib>

#include "kit/program_folder.h"

namespace kit {

namespace {

EM_JS(char*, BrambulonProgramFolder, (), {
    var dir = ENVIRONMENT_IS_NODE ? scriptDirectory : '/brambulon/';
    var size = lengthBytesUTF8(dir) + 1;
    var text = _malloc(size);
    stringToUTF8(dir, text, size);
    return text;
});

}  // namespace

std::string ProgramFolder() {
    char* text = BrambulonProgramFolder();
    std::string folder(text);
    std::free(text);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace kit
