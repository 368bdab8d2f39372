/*
 * Lets scripts build a web form and read back its encoded data and content type.
 */
#include "binding/Wrappers.h"
#include "engine/net/WebForm.h"

namespace zorb {

void WebFormWrap::Register(State& state) {
    // AddBinaryData needs only fieldName and contents; fileName and mimeType default to empty
    // strings.
    state.Class<WebForm>("WebForm")
        .Method<&WebForm::AddField>("AddField")
        .Describe({"name", "value"})
        .Method<&WebForm::AddBinaryData>("AddBinaryData", {"", ""})
        .Describe({"fieldName", "contents", "fileName", "mimeType"})
        .Variable("data", [](WebForm& self) { return self.Data(); })
        .Variable("contentType", [](WebForm& self) { return self.ContentType(); })
        .Constructor<>();
}

}  // namespace zorb
