#include "binding/Wrappers.h"
#include "transfer/ZipHelper.h"

namespace zorb {

void ZipHelperWrap::Register(State& state) {
    using Text = const std::string&;
    state.Class<ZipHelper>("ZipHelper")
        .Method<Overload<Text, Text>(&ZipHelper::ZipFile)>("ZipFile")
        .Method<Overload<Text, Text, Text, int>(&ZipHelper::ZipFile)>("ZipFile")
        .Method<&ZipHelper::ZipFileDirectory>("ZipFileDirectory")
        .Method<&ZipHelper::UnZip>("UnZip")
        .Method<&ZipHelper::UnZipBytes>("UnZipBytes")
        .Constructor<>();
}

}  // namespace zorb
