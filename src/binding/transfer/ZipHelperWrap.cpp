#include "binding/Wrappers.h"
#include "transfer/ZipHelper.h"

namespace zorb {

void ZipHelperWrap::Register(State& state) {
    using Text = const std::string&;
    state.Class<ZipHelper>("ZipHelper")
        .Method<Overload<Text, Text>(&ZipHelper::ZipFile)>("ZipFile")
        .Describe({"fileToZip", "zipedFile"})
        .Method<Overload<Text, Text, Text, int>(&ZipHelper::ZipFile)>("ZipFile")
        .Describe({"fileToZip", "filePathInZip", "zipedFile", "compressionLevel"})
        .Method<&ZipHelper::ZipFileDirectory>("ZipFileDirectory")
        .Describe({"strDirectory", "zipedFile"})
        .Method<&ZipHelper::UnZip>("UnZip")
        .Describe({"zipedFile", "strDirectory", "password", "overWrite"})
        .Method<&ZipHelper::UnZipBytes>("UnZipBytes")
        .Describe({"zipedContent", "strDirectory", "password", "overWrite"})
        .Constructor<>();
}

}  // namespace zorb
