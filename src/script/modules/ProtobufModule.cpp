/*
 * Lets scripts encode and decode Protocol Buffers messages whose types they register at run time.
 * `Register` builds descriptors into the pool; `Encode` and `Decode` look a type up there, have
 * the factory make an empty message of it, and fill that from a script table or from bytes. Both
 * refuse a message that lacks required fields.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "script/machine/Machine.h"
#include "script/modules/NativeModules.h"
#include "script/modules/ProtobufTables.h"

namespace zorb {
namespace {

namespace protobuf = google::protobuf;

class SchemaErrors final : public protobuf::DescriptorPool::ErrorCollector {
public:
    std::string first;

    void AddError(const std::string& file, const std::string& element, const protobuf::Message*,
                  ErrorLocation, const std::string& message) override {
        // Only the first complaint is kept, since later ones often follow from it.
        if (first.empty()) first = fmt::format("{}: {}: {}", file, element, message);
    }
};

/// The library would write its complaints about bad data to standard error; ours reach the script.
bool ParseQuietly(protobuf::Message& message, ByteView bytes) {
    const protobuf::LogSilencer silence;
    // A partial parse accepts missing required fields, which leaves them to `RequireComplete`,
    // whose error names them.
    return message.ParsePartialFromArray(bytes.data(), Truncate(bytes.size()));
}

void RequireComplete(const protobuf::Message& message) {
    if (message.IsInitialized()) return;
    throw Error(ErrorKind::Format, "{} lacks {}", message.GetTypeName(), message.InitializationErrorString());
}

/// The message types that the scripts of one state have registered.
class ProtobufSchema final : public Object {
public:
    void Register(ByteView descriptorSet) {
        protobuf::FileDescriptorSet files;
        if (!ParseQuietly(files, descriptorSet))
            throw Error(ErrorKind::Format, "the data is no descriptor set");
        // Files are built in the order of the set, so each must come after those it imports. When
        // one fails, the files before it stay registered.
        for (const auto& file : files.file()) {
            SchemaErrors errors;
            if (!pool_.BuildFileCollectingErrors(file, &errors)) throw Error(ErrorKind::Format, errors.first);
        }
    }

    bool Has(const std::string& type) const { return pool_.FindMessageTypeByName(type); }

    int Encode(LuaStack& stack) {
        const auto message = Make(stack);
        ReadMessage(stack, *message);
        RequireComplete(*message);
        std::string bytes;
        {
            // The block ends before `bytes` is used because the coded stream gives back the unused
            // part of its buffer only when destroyed; until then the string may be too long.
            protobuf::io::StringOutputStream sink(&bytes);
            protobuf::io::CodedOutputStream output(&sink);
            // Writes map entries in sorted order, so that equal messages give equal bytes here.
            output.SetSerializationDeterministic(true);
            if (!message->SerializeToCodedStream(&output))
                throw Error(ErrorKind::Format, "the message is too large");
        }
        return stack.Return(bytes);
    }

    int Decode(LuaStack& stack) {
        const auto message = Make(stack);
        if (!ParseQuietly(*message, stack.CheckBytes(2))) {
            throw Error(ErrorKind::Format, "the data is no {}", message->GetTypeName());
        }
        RequireComplete(*message);
        PushMessage(stack, *message);
        return 1;
    }

private:
    /// An empty message of the type that the first of the two arguments names.
    std::unique_ptr<protobuf::Message> Make(LuaStack& stack) {
        stack.ExpectCount(2);
        const auto type = stack.Get<std::string>(1);
        if (!Has(type)) throw Error(ErrorKind::Argument, "the message type {} is not registered", type);
        return std::unique_ptr<protobuf::Message>(
            factory_.GetPrototype(pool_.FindMessageTypeByName(type))->New());
    }

    // The factory's prototypes refer to the pool's descriptors, so the pool is declared first and
    // destroyed last.
    protobuf::DescriptorPool pool_;
    protobuf::DynamicMessageFactory factory_;
};

}  // namespace

void OpenProtobuf(State& state) {
    const auto owned = New<ProtobufSchema>();
    // The machine's reference keeps the schema alive for the functions below, which hold only a
    // plain pointer to it.
    state.GetMachine().moduleData.push_back(owned);
    ProtobufSchema* schema = owned.Get();
    state.RequirableModule("protobuf_c")
        .Method("register", [schema](ByteView descriptorSet) { schema->Register(descriptorSet); })
        .Method("has", [schema](const std::string& type) { return schema->Has(type); })
        .Function(
            "encode", [schema](LuaStack& stack) { return schema->Encode(stack); },
            "fun(type: string, message: table): string")
        .Function(
            "decode", [schema](LuaStack& stack) { return schema->Decode(stack); },
            "fun(type: string, data: string): table");
}

}  // namespace zorb
