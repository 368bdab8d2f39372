/*
 * Builds scene objects from parsed JSON values, for whole scenes and for single templates. Build
 * walks the descriptions depth first, creates objects and components in the workshop scene, and
 * queues each component with its entry. Once all exist, Fill writes the queued fields, and Resolve
 * can then find any object of the file by its id. A reader collects roots, ids and the queue as it
 * goes, so it serves one document.
 */
#include "engine/assets/SceneReader.h"

#include "engine/assets/AssetImporter.h"
#include "engine/base/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"

namespace zorb {
namespace {

/// Reads in two rounds: first every object and component, then their fields, which may point anywhere.
class Reader final : public AssetResolver {
public:
    using AssetResolver::AssetResolver;

    std::vector<Ref<SceneObject>> Read(std::span<const Value> descriptions) {
        try {
            for (const Value& description : descriptions) Build(description, nullptr);
            for (const auto& [component, fields] : unfilled_) {
                Within(component->Name(), [&] { Fill(*component, *fields); });
            }
        } catch (const std::exception&) {
            // The objects belong to the workshop scene, so they are destroyed explicitly.
            // Destroying a root takes its children along, which is why roots alone are recorded.
            for (const auto& root : roots_) EngineObject::DestroyImmediate(root);
            throw;
        }
        return roots_;
    }

    /// "#id" and "#id/Child/Grandchild" name an object of this file, or its first component of the class.
    Ref<Object> Resolve(const Value& value, const TypeInfo& wanted) override {
        const auto* name = value.If<std::string>();
        if (!name || !name->starts_with('#')) return AssetResolver::Resolve(value, wanted);

        // "#arm/Hand/Thumb" gives the id "arm" and the path "Hand/Thumb". For "#arm" there is no
        // slash, so `slash` becomes the length 4, the id is still "arm" and the path is empty. The
        // limits to the size keep substr from throwing.
        const size_t slash = std::min(name->find('/'), name->size());
        const auto start = ids_.find(name->substr(1, slash - 1));
        const std::string path = name->substr(std::min(slash + 1, name->size()));
        const Ref<Transform> end = start == ids_.end() ? nullptr : start->second->GetTransform().Find(path);
        if (!end) throw Error(ErrorKind::Format, "there is no object \"{}\"", *name);

        SceneObject& object = end->GetSceneObject();
        // The object itself comes before its components if its class fits.
        if (object.GetType().IsA(wanted)) return &object;
        if (auto component = object.GetComponent(wanted)) return component;
        throw Error(ErrorKind::Format, "\"{}\" has no {}", *name, wanted.Name());
    }

private:
    /// The entry's own "type" names the class; its record "fields", if any, reaches every field by name,
    /// a field called "type" included.
    void Fill(Component& component, const Value& entry) {
        const TypeInfo& type = component.GetType();
        Object* instance = &component;
        const Value* fields = entry.Find(fieldsKey);
        if (!fields) return type.Load(instance, entry, *this);

        // The entry without "fields" is loaded first and the record's members are written after
        // it, so for a field given in both places the record's value stands. With {"type":
        // "Light", "fields": {"type": "Spot"}}, the outer word picks the class and the inner one
        // sets the field.
        Value::Record rest;
        for (const auto& [key, value] : entry.AsRecord()) {
            if (key != fieldsKey) rest.emplace_back(key, value);
        }
        type.Load(instance, Value(std::move(rest)), *this);
        for (const auto& [key, value] : fields->AsRecord()) {
            const Member* member = type.FindMember(key);
            if (!member) throw type.NoSuchField(key);
            Within(type.Name() + "." + key, [&] { member->Write(instance, value, *this); });
        }
    }

    static constexpr std::string_view fieldsKey = "fields";

    // Puts a context on an Error as it passes; other exceptions go through unchanged. Nested calls
    // add theirs from the inside out, so a fault deep in a tree names the objects above it.
    static void Within(std::string context, const auto& work) {
        try {
            work();
        } catch (const Error& error) {
            throw error.In(context);
        }
    }

    void Build(const Value& description, const Ref<Transform>& parent) {
        const Value* source = description.Find("template");
        const Ref<SceneObject> object =
            source ? CloneTree(*FindAsset(source->AsText(), TypeOf<SceneObject>()).As<SceneObject>())
                   : New<SceneObject>("", SceneManager::Workshop());
        // The object counts as a root until it has a parent, so that the cleanup in Read reaches
        // it if SetParent throws. Afterwards the parent's destruction covers it.
        roots_.push_back(object);
        object->GetTransform().SetParent(parent, false);
        if (parent) roots_.pop_back();

        // The name is set before the other entries because error contexts and the fallback id use
        // it.
        if (const Value* name = description.Find("name")) object->SetName(name->AsText());
        if (const Value* id = description.Find("id")) {
            // A given id replaces what was stored under that text, while a bare name is added only
            // if the text is free. Of two objects named "Wheel" without ids, "#Wheel" means the
            // first, unless some object has the id "Wheel".
            ids_[id->AsText()] = object;
        } else {
            ids_.emplace(object->Name(), object);
        }
        for (const auto& [key, value] : description.AsRecord()) {
            if (key != "children") Within(object->Name() + ": " + key, [&] { Apply(*object, key, value); });
        }
        // Children come after all other entries, wherever the file puts them. They are always new
        // objects, added beside those that a template brought, even under the same name.
        if (const Value* children = description.Find("children")) {
            Within(object->Name(), [&] {
                for (const Value& child : children->AsList()) Build(child, &object->GetTransform());
            });
        }
    }

    void Apply(SceneObject& object, std::string_view key, const Value& value) {
        // Build has already used these three.
        if (key == "name" || key == "id" || key == "template") return;
        if (key == "position") return object.GetTransform().SetLocalPosition(FromValue<Vector3>(value));
        if (key == "rotation") return object.GetTransform().SetLocalRotation(FromValue<Quaternion>(value));
        if (key == "scale") return object.GetTransform().SetLocalScale(FromValue<Vector3>(value));
        if (key == "layer") return object.SetLayer(LayerOf(value));
        if (key == "components") return AddComponents(object, value.AsList());
        const Member* member = object.GetType().FindMember(key);
        if (!member) throw NoSuchEntry(object.GetType(), key);
        member->Set(object, value);
    }

    /// An object's entries are its own words and the fields of its class.
    static Error NoSuchEntry(const TypeInfo& type, std::string_view key) {
        std::vector<std::string> names{"name",  "id",         "template", "position", "rotation",
                                       "scale", "components", "children", "layer"};
        // Skips members that share a word already listed, such as a writable "name", so that no
        // suggestion appears twice.
        for (const auto& member : type.Members()) {
            if (member->writable && std::ranges::find(names, member->name) == names.end()) {
                names.push_back(member->name);
            }
        }
        return Error(ErrorKind::Format, "an object has no entry \"{}\"{}", key,
                     SuggestionText(key, names, "entries"));
    }

    static int LayerOf(const Value& value) {
        if (value.IsNumber()) return FromValue<int>(value);
        const int layer = Layers::NameToLayer(value.AsText());
        // A negative result from the lookup means that the name is unknown.
        if (layer < 0) throw Error(ErrorKind::Format, "there is no layer named \"{}\"", value.AsText());
        return layer;
    }

    /// An entry fills a component that a template or a requirement has brought before it adds another.
    void AddComponents(SceneObject& object, const Value::List& entries) {
        std::vector<Ref<Component>> claimed;
        for (const Value& entry : entries) {
            const TypeInfo& type = TypeInfo::Get(entry["type"].AsText());
            // Searches the object afresh for each entry, so it also sees components that an
            // earlier entry brought along. The class must match exactly, and a claimed component
            // is not given out again: with one such component present and two entries for its
            // class, the first fills it and the second adds another.
            const auto spare = std::ranges::find_if(object.Components(), [&](const auto& component) {
                return &component->GetType() == &type && std::ranges::count(claimed, component) == 0;
            });
            claimed.push_back(spare != object.Components().end() ? *spare : object.AddComponent(type));
        }
        // Queued only when all entries have their component, since adding one can still invalidate
        // an earlier claim. Such a claim tests false here, and its entry goes to the transform
        // that the object has now.
        for (size_t i = 0; i < entries.size(); ++i) {
            // A later entry may have replaced the plain transform.
            unfilled_.emplace_back(claimed[i] ? claimed[i] : &object.GetTransform(), &entries[i]);
        }
    }

    std::vector<Ref<SceneObject>> roots_;
    TextMap<Ref<SceneObject>> ids_;
    // The entries are pointers into the caller's document, which must stay alive and unchanged
    // until Read returns.
    std::vector<std::pair<Ref<Component>, const Value*>> unfilled_;
};

}  // namespace

std::vector<Ref<SceneObject>> ReadScene(const Value& document, AssetBundle& bundle) {
    const Value* objects = document.Find("objects");
    // A missing list is an error, but an empty one gives a scene without objects.
    if (!objects) throw Error(ErrorKind::Format, "a scene needs the list \"objects\"");
    return Reader(bundle).Read(objects->AsList());
}

Ref<SceneObject> ReadTemplate(const Value& document, AssetBundle& bundle) {
    // The document is itself one object description, passed as a span of length one. Read returns
    // exactly one root for it or throws, so front() always has an element.
    return Reader(bundle).Read({&document, 1}).front();
}

}  // namespace zorb
