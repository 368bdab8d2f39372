#include "binding/Wrappers.h"
#include "engine/base/TextEncoding.h"

namespace zorb {

void EncodingWrap::Register(State& state) {
    using Encoding = TextEncoding;
    state.Class<Encoding>("Encoding")
        .Method<&Encoding::GetBytes>("GetBytes")
        .Describe({"text"})
        .Method<&Encoding::GetString>("GetString")
        .Describe({"bytes"})
        .Method<&Encoding::GetByteCount>("GetByteCount")
        .Describe({"text"})
        .Variable("UTF8", [] { return Ref<Encoding>(&Encoding::UTF8()); })
        .Variable("ASCII", [] { return Ref<Encoding>(&Encoding::ASCII()); })
        .Variable("Unicode", [] { return Ref<Encoding>(&Encoding::Unicode()); })
        .Variable("BigEndianUnicode", [] { return Ref<Encoding>(&Encoding::BigEndianUnicode()); })
        .Variable<&Encoding::WebName>("WebName");
}

}  // namespace zorb
