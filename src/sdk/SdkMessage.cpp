/*
 * Reads fields strictly: a missing one gets a default, while a wrong type throws instead of being
 * converted.
 */
#include "sdk/SdkMessage.h"

#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace zorb::SDK {

Value ParseMessage(std::string_view data) {
    Value message = Json::Parse(data);
    // A valid JSON array or bare number is refused here, so the field readers can rely on having a
    // record.
    if (!message.If<Value::Record>()) throw Error(ErrorKind::Format, "the SDK's answer is not a JSON object");
    return message;
}

int IntField(const Value& message, std::string_view key) {
    const Value& field = message[key];
    if (field.IsNone()) return 0;
    const int64_t* number = field.If<int64_t>();
    // The range is tested before the cast: 3000000000 fits 64 bits but would not survive as an
    // `int`, so it throws.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        throw Error(ErrorKind::Format, "the SDK's answer has \"{}\" that is not a whole number", key);
    return static_cast<int>(*number);
}

std::string TextField(const Value& message, std::string_view key) {
    const Value& field = message[key];
    if (field.IsNone()) return "";
    if (!field.If<std::string>())
        throw Error(ErrorKind::Format, "the SDK's answer has \"{}\" that is not a text", key);
    return field.AsText();
}

}  // namespace zorb::SDK
