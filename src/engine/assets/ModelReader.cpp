/*
 * Turns the bytes of a glTF 2 file, text or binary, into a ModelData in a space mirrored along x.
 * ReadModel drives it: it checks sizes and nesting, lets Prepared rewrite files with compressed
 * data, runs tinygltf, then builds nodes, materials, pictures, meshes, skins and animations from
 * the parsed lists. Numbers come through one Reader, which checks bounds, unpacks compressed views
 * on demand and keeps what it decoded. That state makes order matter: a part's Draco mesh must be
 * decoded before its accessors are read. Damaged structure throws an Error, while a missing
 * picture is logged.
 */
#include "engine/assets/ModelReader.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include <draco/compression/decode.h>
#include <meshoptimizer.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/base/Strings.h"
#include "engine/math/Scalar.h"

namespace zorb {
namespace {

// The decoders of meshoptimizer, from the library opened when the first model that needs them is read. (Its
// header overloads some of them for C++, so each is named by its C type.)
using MeshoptDecode = int (*)(void*, size_t, size_t, const unsigned char*, size_t);
using MeshoptFilter = void (*)(void*, size_t, size_t);
// clang-format off
#define ZORB_MESHOPT_FUNCTIONS(X)                                                                             \
    X(MeshoptDecode, decodeVertexBuffer) X(MeshoptDecode, decodeIndexBuffer) X(MeshoptDecode, decodeIndexSequence) \
    X(MeshoptFilter, decodeFilterOct) X(MeshoptFilter, decodeFilterQuat) X(MeshoptFilter, decodeFilterExp)
// clang-format on

struct Meshopt {
// The list expands here into one pointer for each function and in FindMeshopt into one lookup for
// each, so a function added to the list gets both under the same name.
#define ZORB_DECLARE(type, name) type name;
    ZORB_MESHOPT_FUNCTIONS(ZORB_DECLARE)
#undef ZORB_DECLARE
};

void FindMeshopt(const SharedLibrary& library, Meshopt& meshopt) {
// The member's name becomes part of the symbol's: decodeVertexBuffer is looked up as
// "meshopt_decodeVertexBuffer". A member must therefore be spelled just as the library spells its
// function after the prefix.
#define ZORB_FIND(type, name) library.Find("meshopt_" #name, meshopt.name);
    ZORB_MESHOPT_FUNCTIONS(ZORB_FIND)
#undef ZORB_FIND
}

const Meshopt& MeshoptLibrary() {
    // A local static is made on the first call and kept from then on. Only Reader::Decompressed
    // calls this, so a model without compressed views gets by without the library.
    static const LibraryFunctions<Meshopt> functions("a model compressed with EXT_meshopt_compression",
                                                     "libmeshoptimizer.so.2d", "libmeshoptimizer2d",
                                                     FindMeshopt);
    return functions.Get();
}

/// A value of an extension's record as a number, or the fallback.
double NumberOf(const tinygltf::Value& value, double fallback) {
    return value.IsNumber() ? value.GetNumberAsDouble() : fallback;
}

double NumberIn(const tinygltf::Value& record, const char* name, double fallback) {
    // A record that is no object, a missing member and a member of another kind all give the
    // fallback, so callers cannot tell them apart and need not try.
    return record.IsObject() && record.Has(name) ? NumberOf(record.Get(name), fallback) : fallback;
}

/// A number of the file as a whole number of the given kind, held within its range: the file's numbers are
/// doubles, and one past the range would not convert.
template <class T>
T Whole(double number) {
    // Both tests are negated on purpose: every comparison with NaN is false, so NaN takes this
    // return instead of reaching the cast, where it would be undefined. As an int, 3e9 becomes
    // 2147483647 and -7.9 becomes -7.
    if (!(number > static_cast<double>(std::numeric_limits<T>::lowest())))
        return std::numeric_limits<T>::lowest();
    if (!(number < static_cast<double>(std::numeric_limits<T>::max()))) return std::numeric_limits<T>::max();
    return static_cast<T>(number);
}

/// An index in an extension's record; where there is none, -1.
int IndexIn(const tinygltf::Value& record, const char* name) {
    // An index of -5 also comes out as -1, so callers can take anything below zero as "none". A
    // fraction is cut, so 2.7 gives 2.
    return std::max(Whole<int>(NumberIn(record, name, -1)), -1);
}

/// The record of a view's compressed data. Members that are missing, or not of their kind, keep these.
struct CompressedView {
    // These defaults make a missing member fail the checks of Reader::Decompressed: -1 is no
    // buffer, length, stride or count, and an empty mode matches none of the known ones. Only the
    // offset and the filter may be left out, since 0 and "NONE" are usable values.
    double buffer = -1, byteOffset = 0, byteLength = -1, byteStride = -1, count = -1;
    std::string mode, filter = "NONE";

    static CompressedView Of(const tinygltf::Value& record) {
        const auto number = [&](const char* name, double& into) {
            if (const auto& value = record.Get(name); value.IsNumber()) into = value.GetNumberAsDouble();
        };
        const auto text = [&](const char* name, std::string& into) {
            if (const auto& value = record.Get(name); value.IsString()) into = value.Get<std::string>();
        };
        CompressedView view;
        number("buffer", view.buffer);
        number("byteOffset", view.byteOffset);
        number("byteLength", view.byteLength);
        number("byteStride", view.byteStride);
        number("count", view.count);
        text("mode", view.mode);
        text("filter", view.filter);
        return view;
    }
};

/// Reads lists out of one parsed file, checking every index and length against what is really there.
class Reader {
public:
    /// `compressed` holds the records of compressed views that were taken out of the text before it was
    /// parsed, by view.
    Reader(const tinygltf::Model& model, std::string_view fileName,
           const std::map<int, CompressedView>& compressed)
        : model_(model), file_(fileName), compressed_(compressed) {}

    const tinygltf::Model& Model() const { return model_; }

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        // The Reader's refusals go through here, so their messages all begin with the file's name.
        // As the function never returns, the code after a failed check may rely on what the check
        // established.
        throw Error(ErrorKind::Format, "model {}: {}", file_,
                    fmt::format(format, std::forward<Args>(args)...));
    }

    template <class List>
    const auto& Item(const List& list, int index, std::string_view what) const {
        // Indices in the file may point anywhere, so a bad one ends the reading here. ReadModel
        // and ReadChannel also call this for the check alone and drop the result. The reference
        // handed back is into `list` and lives no longer than it.
        if (index < 0 || static_cast<size_t>(index) >= list.size()) Fail("{} {} does not exist", what, index);
        return list[index];
    }

    /// Every element of the accessor as `width` numbers, normalised where the file asks, with the values of a
    /// sparse accessor put in place.
    std::vector<float> Numbers(int index, int width, std::string_view what) const {
        const auto& accessor = Item(model_.accessors, index, "accessor");
        const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        if (components != width) Fail("{} has {} numbers an element, not {}", what, components, width);
        const size_t count = accessor.count;
        // DecodeMesh has put the numbers of a compressed part here beforehand. It compared their
        // count with the accessor's, and the width was tested above, so the stored list fits the
        // request. The accessor's view and any sparse part are then not looked at.
        if (const auto found = decodedAccessors_.find(index); found != decodedAccessors_.end())
            return found->second;
        std::vector<float> numbers;
        if (accessor.bufferView >= 0) {
            numbers = Elements(accessor.bufferView, accessor.byteOffset, accessor.componentType,
                               accessor.normalized, components, count, what);
        } else {
            // Without a view, every element is zero but those that a sparse part names.
            if (count > mostZeroElements / components) Fail("{} has {} elements and no data", what, count);
            // The size rests on the file's count alone here, with no bytes behind it, hence the
            // limit above. For elements of three numbers, 16777216 / 3 allows 5592405 of them, and
            // one more is refused.
            numbers.assign(count * components, 0.0f);
        }
        if (!accessor.sparse.isSparse) return numbers;

        const auto& sparse = accessor.sparse;
        // A negative count is held at 0 before the cast, which would otherwise make it huge. The
        // next test still refuses it, along with a count of zero.
        const size_t changed = static_cast<size_t>(std::max(sparse.count, 0));
        if (sparse.count < 1 || changed > count)
            Fail("{} changes {} of its {} elements sparsely", what, sparse.count, count);
        // Elements returns every kind of number as floats, so the kind has to be tested here. A
        // signed or fractional index would pass through it and then be cast to a wrong place
        // below.
        const int indexType = sparse.indices.componentType;
        if (indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
            indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
            indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
            Fail("{} has sparse indices that are not unsigned whole numbers", what);
        const auto at = Elements(sparse.indices.bufferView, sparse.indices.byteOffset, indexType, false, 1,
                                 changed, std::string(what) + " sparse indices");
        const auto values =
            Elements(sparse.values.bufferView, sparse.values.byteOffset, accessor.componentType,
                     accessor.normalized, components, changed, std::string(what) + " sparse values");
        for (size_t i = 0; i < changed; ++i) {
            // Compared as floats, an index of 2^24 or more could pass for its neighbour; none gets that far.
            const double element = at[i];
            if (element >= static_cast<double>(count) || (i > 0 && element <= at[i - 1]))
                Fail("{} has a sparse index {} that is past its {} elements or out of order", what, element,
                     count);
            // With three components, the second change (i = 1) for element 5 copies values 3 to 5
            // over numbers 15 to 17. As the indices must rise strictly, no element is changed
            // twice.
            std::copy_n(values.begin() + i * components, components,
                        numbers.begin() + static_cast<size_t>(element) * components);
        }
        return numbers;
    }

    std::vector<int> Integers(int index, int width, std::string_view what) const {
        const auto& accessor = Item(model_.accessors, index, "accessor");
        // Normalised accessors yield fractions and float ones may hold them, and the conversion
        // below would cut either without a word. Both are refused before anything is read.
        if (accessor.normalized || accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            Fail("{} must hold whole numbers", what);
        }
        std::vector<int> integers;
        for (const float number : Numbers(index, width, what)) integers.push_back(Whole<int>(number));
        return integers;
    }

    /// Decodes a part's compressed mesh: the accessors of its attributes and indices get their numbers from
    /// it, in place of views that they lack.
    void DecodeMesh(const tinygltf::Primitive& primitive, const tinygltf::Value& extension,
                    std::string_view what) const {
        const int viewIndex = IndexIn(extension, "bufferView");
        // The view holds one packed stream, not elements, so it is fetched whole. A record without
        // a "bufferView" gives the index -1, which fails in Item.
        const ByteView data = ViewData(viewIndex, what);
        // Each attribute's accessor gives the count that the stream must hold; none may ask for more points
        // than its stream's bytes could describe.
        const auto& position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) Fail("{} has a compressed part without positions", what);
        const size_t points = Item(model_.accessors, position->second, "accessor").count;
        // A stream of 100 bytes may claim up to 1024 * 100 + 4096 = 106496 points. The test comes
        // before the decoder runs, and the decoded mesh is held to the same count afterwards, so
        // the lists allocated below have a size in proportion to the file.
        if (points > 1024 * data.size() + 4096)
            Fail("{}: {} compressed bytes cannot hold {} points", what, data.size(), points);

        draco::DecoderBuffer buffer;
        buffer.Init(reinterpret_cast<const char*>(data.data()), data.size());
        draco::Decoder decoder;
        auto decoded = decoder.DecodeMeshFromBuffer(&buffer);
        if (!decoded.ok())
            Fail("{}: its compressed mesh is damaged ({})", what, decoded.status().error_msg_string());
        // The mesh belongs to `decoded`, which must therefore stay alive for the rest of the
        // method. Its value may be taken only once ok() has been tested.
        const draco::Mesh& mesh = *decoded.value();
        if (mesh.num_points() != points)
            Fail("{}: its compressed mesh has {} points, and its positions {}", what, mesh.num_points(),
                 points);

        const tinygltf::Value& attributes = extension.Get("attributes");
        if (!attributes.IsObject()) Fail("{}: its compressed mesh names no attributes", what);
        for (const std::string& name : attributes.Keys()) {
            const auto accessorOf = primitive.attributes.find(name);
            // The stream may hold an attribute that the part does not list, and nothing would ever
            // ask for it. An attribute that only the part lists is not touched here and is later
            // read as in any uncompressed part.
            if (accessorOf == primitive.attributes.end()) continue;
            const auto& accessor = Item(model_.accessors, accessorOf->second, "accessor");
            const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
            const double id = NumberOf(attributes.Get(name), -1);
            // The record names attributes by unique id, not by their place in the mesh. The id is
            // a double of the file and is held to the range of uint32_t first, since the cast
            // would be undefined beyond it. A missing id counts as -1 and finds no attribute.
            const draco::PointAttribute* attribute =
                id >= 0 && id <= std::numeric_limits<uint32_t>::max()
                    ? mesh.GetAttributeByUniqueId(static_cast<uint32_t>(id))
                    : nullptr;
            if (!attribute || attribute->num_components() != components || accessor.count != points)
                Fail("{}: its compressed {} does not match its accessor", what, name);
            std::vector<float> numbers(points * components);
            for (uint32_t point = 0; point < points; ++point) {
                // Several points may share one stored value, so mapped_index leads from the point
                // to its entry. The list then has one set of numbers for each point, as an
                // accessor would: with three components, point 2 fills numbers 6 to 8.
                if (!attribute->ConvertValue(attribute->mapped_index(draco::PointIndex(point)),
                                             static_cast<int8_t>(components),
                                             numbers.data() + point * components))
                    Fail("{}: its compressed {} cannot be read", what, name);
            }
            // These numbers do not pass through Elements, so its test for infinities and NaN is
            // repeated here; Numbers hands out stored lists without looking at them again.
            for (const float number : numbers) {
                if (!IsFinite(number))
                    Fail("{}: its compressed {} holds a number that is not finite", what, name);
            }
            decodedAccessors_[accessorOf->second] = std::move(numbers);
        }
        // The triangles get an entry too, under the accessor that the extension's record names,
        // from which ReadPrimitive reads them next. Each face gives three corners, so a mesh of 12
        // faces needs an accessor of 36 indices.
        if (const int indexAccessor = IndexIn(extension, "indices"); indexAccessor >= 0) {
            std::vector<float> indices;
            indices.reserve(static_cast<size_t>(mesh.num_faces()) * 3);
            for (draco::FaceIndex face(0); face < mesh.num_faces(); ++face) {
                for (int corner = 0; corner < 3; ++corner)
                    indices.push_back(static_cast<float>(mesh.face(face)[corner].value()));
            }
            const size_t expected = Item(model_.accessors, indexAccessor, "accessor").count;
            if (indices.size() != expected)
                Fail("{}: its compressed mesh has {} indices, and its accessor {}", what, indices.size(),
                     expected);
            decodedAccessors_[indexAccessor] = std::move(indices);
        }
    }

private:
    /// The bytes of a view: the buffer's own, or those that its compressed data decodes to.
    ByteView ViewData(int index, std::string_view what) const {
        const auto& view = Item(model_.bufferViews, index, "buffer view");
        if (const auto known = decoded_.find(index); known != decoded_.end()) return known->second;
        // A record is found in one of two places. ScanCompressed took it out of the text before
        // parsing, or, when the scan gave up or the file also uses Draco, it is still among the
        // view's extensions. Both ways end in the same checks.
        if (const auto taken = compressed_.find(index); taken != compressed_.end())
            return Decompressed(index, taken->second, what);
        if (const auto found = view.extensions.find("EXT_meshopt_compression");
            found != view.extensions.end())
            return Decompressed(index, CompressedView::Of(found->second), what);
        const auto& buffer = Item(model_.buffers, view.buffer, "buffer");
        // The length is tested first, so that the subtraction after it cannot wrap below zero.
        if (view.byteLength > buffer.data.size() || view.byteOffset > buffer.data.size() - view.byteLength)
            Fail("{} reaches past the end of its buffer", what);
        return ByteView(buffer.data).subspan(view.byteOffset, view.byteLength);
    }

    ByteView Decompressed(int index, const CompressedView& record, std::string_view what) const {
        // The sizes stay doubles until the checks below have passed. A negative or huge number of
        // the file is thus refused as it stands, not turned into some other size_t by a cast.
        const double source = record.buffer, offset = record.byteOffset, length = record.byteLength,
                     stride = record.byteStride, count = record.count;
        const std::string &mode = record.mode, &filter = record.filter;
        const auto& buffer = Item(model_.buffers, Whole<int>(source), "buffer");
        // Indexed directly, because ViewData, the only caller, has already resolved this index
        // through Item.
        const auto& view = model_.bufferViews[index];
        if (!(offset >= 0 && length >= 0 && offset + length <= static_cast<double>(buffer.data.size())))
            Fail("{}: the compressed data of buffer view {} reaches past its buffer", what, index);
        // The decoded size has to be the size that the view declares: 24 elements of 16 bytes need
        // a view of 384 bytes.
        if (!(stride >= 1 && stride <= 256 && count >= 0 &&
              stride * count == static_cast<double>(view.byteLength)))
            Fail("{}: buffer view {} holds {} bytes, not {} of {} bytes", what, index, view.byteLength, count,
                 stride);
        // Each byte of the encoded stream can stand for at most a few dozen decoded ones.
        if (stride * count > 64 * length + 4096)
            Fail("{}: buffer view {} would decode {} bytes to {}", what, index, length, stride * count);
        // A filter undoes an encoding of vertex numbers, each of a fixed width; the decoder stops the process
        // on any other.
        const bool filterFits =
            filter == "NONE" ||
            (mode == "ATTRIBUTES" && ((filter == "OCTAHEDRAL" && (stride == 4 || stride == 8)) ||
                                      (filter == "QUATERNION" && stride == 8) ||
                                      (filter == "EXPONENTIAL" && std::fmod(stride, 4) == 0)));
        if (!filterFits)
            Fail("{}: buffer view {} has the filter \"{}\" over {} bytes an element", what, index, filter,
                 stride);
        const auto* from = buffer.data.data() + static_cast<size_t>(offset);
        const size_t size = static_cast<size_t>(length), elements = static_cast<size_t>(count),
                     width = static_cast<size_t>(stride);
        Bytes into(elements * width);
        // Fetched after the checks above, so a record that they refuse is reported without the
        // library being opened.
        const Meshopt& meshopt = MeshoptLibrary();
        int failed = -1;
        if (mode == "ATTRIBUTES") {
            // The decoders take their element widths for granted and do not report a wrong one as
            // damage, so each mode tests its own: multiples of 4 for vertices, 2 or 4 for indices,
            // and whole triangles for a triangle list.
            if (width % 4 != 0) Fail("{}: buffer view {} has a stride of {} bytes", what, index, width);
            failed = meshopt.decodeVertexBuffer(into.data(), elements, width, from, size);
        } else if (mode == "TRIANGLES" || mode == "INDICES") {
            if (width != 2 && width != 4)
                Fail("{}: buffer view {} has indices of {} bytes", what, index, width);
            if (mode == "TRIANGLES" && elements % 3 != 0)
                Fail("{}: buffer view {} holds {} indices, no whole number of triangles", what, index,
                     elements);
            failed = mode == "TRIANGLES"
                         ? meshopt.decodeIndexBuffer(into.data(), elements, width, from, size)
                         : meshopt.decodeIndexSequence(into.data(), elements, width, from, size);
        } else {
            Fail("{}: buffer view {} is compressed in the unknown mode \"{}\"", what, index, mode);
        }
        // The decoders return 0 for success. Any other result ends here, before a filter runs over
        // bytes that were only partly written.
        if (failed != 0) Fail("{}: the compressed data of buffer view {} is damaged", what, index);
        // The filters work in place on the decoded bytes and keep the width of an element, so the
        // size checked above still holds.
        if (filter == "OCTAHEDRAL") {
            meshopt.decodeFilterOct(into.data(), elements, width);
        } else if (filter == "QUATERNION") {
            meshopt.decodeFilterQuat(into.data(), elements, width);
        } else if (filter == "EXPONENTIAL") {
            meshopt.decodeFilterExp(into.data(), elements, width);
        }
        // The view returned points into the stored bytes. A std::map does not move its entries
        // when others are added, so views handed out earlier stay valid while further ones are
        // decoded.
        return decoded_.emplace(index, std::move(into)).first->second;
    }

    /// `count` elements of `components` numbers from a view, each bound checked.
    std::vector<float> Elements(int viewIndex, size_t byteOffset, int type, bool normalized, int components,
                                size_t count, std::string_view what) const {
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(type));
        if (size <= 0) Fail("{} has an unknown kind of number", what);
        const auto& view = Item(model_.bufferViews, viewIndex, "buffer view");
        const ByteView data = ViewData(viewIndex, what);
        const size_t element = static_cast<size_t>(size) * components;
        // A stride of 0 means that the elements lie side by side. Otherwise it is the distance
        // from one start to the next: positions of 12 bytes in vertices of 32 bytes sit at 0, 32
        // and 64.
        const size_t stride = view.byteStride ? view.byteStride : element;
        // Each bound is tested by subtraction, so that no sum of the file's numbers can wrap around.
        const bool fits = stride >= element && byteOffset <= data.size() &&
                          element <= data.size() - byteOffset &&
                          (count == 0 || (count - 1) <= (data.size() - byteOffset - element) / stride);
        // For 3 elements of 12 bytes with stride 32 and offset 4, the last one ends at 4 + 64 + 12
        // = 80. A view of 80 bytes passes, as (80 - 4 - 12) / 32 = 2, and one of 79 fails, as 63 /
        // 32 = 1. Even an accessor without elements must leave room for one.
        if (!fits) Fail("{} reaches past the end of its buffer", what);

        std::vector<float> numbers;
        // Reserved only after the bounds test, when the count is known to be backed by bytes of
        // the view.
        numbers.reserve(count * components);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* at = data.data() + byteOffset + i * stride;
            for (int c = 0; c < components; ++c) {
                const float value = Decode(at + c * size, type, normalized);
                // Refused at the source, so that the code that builds positions, weights and times
                // from these lists need not test for NaN or infinity again.
                if (!IsFinite(value)) Fail("{} holds a number that is not finite", what);
                numbers.push_back(value);
            }
        }
        return numbers;
    }

    /// The most numbers that an accessor without data may stand for.
    static constexpr size_t mostZeroElements = size_t{1} << 24;

    float Decode(const uint8_t* at, int type, bool normalized) const {
        // Numbers in a view need not be aligned for their kind, so the bytes are copied out and
        // not read through a cast pointer. The argument only tells the lambda which type to read.
        const auto read = [&]<class T>(T) {
            T value;
            std::memcpy(&value, at, sizeof value);
            return value;
        };
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return read(float());
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Scale(read(uint8_t()), 255, normalized);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Scale(read(int8_t()), 127, normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Scale(read(uint16_t()), 65535, normalized);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Scale(read(int16_t()), 32767, normalized);
            // This kind is handed over as it is, even when the accessor is marked as normalised.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return static_cast<float>(read(uint32_t()));
            default: Fail("an accessor has an unknown kind of number");
        }
    }

    /// A normalised whole number as a fraction; the most negative of a signed kind stands for -1, as the
    /// one below it does.
    static float Scale(float value, float most, bool normalized) {
        // An unsigned byte of 51 gives 51 / 255 = 0.2. A signed byte of -128 gives about -1.008,
        // which is held at -1.
        return normalized ? std::max(value / most, -1.0f) : value;
    }

    // The model, the name and the records below are borrowed, so they must outlive the Reader. In
    // ReadModel they are locals or come from the caller.
    const tinygltf::Model& model_;
    std::string_view file_;
    const std::map<int, CompressedView>& compressed_;
    // Const methods fill these two maps as needed, hence `mutable`. Nothing guards them, so one
    // Reader must not be used from several threads at once. This one is keyed by view, the next by
    // accessor.
    mutable std::map<int, Bytes> decoded_;
    mutable std::map<int, std::vector<float>> decodedAccessors_;
};

// The file's space is right-handed; ours is its mirror image along x.
Vector3 Mirrored(const Vector3& v) {
    return {-v.x, v.y, v.z};
}

Quaternion Mirrored(const Quaternion& q) {
    // A mirror along x turns rotations about y and z the other way and leaves those about x alone.
    // The quarter turn about y (w 0.707, y 0.707) becomes w 0.707, y -0.707. The constructor takes
    // w first.
    return Quaternion(q.w, q.x, -q.y, -q.z);
}

Matrix4 Mirrored(const Matrix4& m) {
    // The flip is its own inverse, so flipping on both sides expresses the same transform in the
    // mirrored space. Flipping on one side alone would leave a reflection in the matrix.
    const Matrix4 flip = glm::scale(Matrix4(1), Vector3(-1, 1, 1));
    return flip * m * flip;
}

template <class T, int N>
std::vector<T> Group(const std::vector<float>& numbers) {
    // N must be the width that was asked of Reader::Numbers, so that the division leaves nothing
    // over: 12 numbers with N = 3 make 4 items. T needs at least N components that can be indexed.
    std::vector<T> items(numbers.size() / N);
    for (size_t i = 0; i < items.size(); ++i) {
        for (int c = 0; c < N; ++c) items[i][c] = numbers[i * N + c];
    }
    return items;
}

std::vector<Vector3> Points(const Reader& reader, int accessor, std::string_view what) {
    auto points = Group<Vector3, 3>(reader.Numbers(accessor, 3, what));
    // Normals and the offsets of shapes come through here too; under a plain mirror they change in
    // the same way as positions.
    for (auto& point : points) point = Mirrored(point);
    return points;
}

ModelNode ReadNode(const Reader& reader, const tinygltf::Node& node, int index) {
    ModelNode read;
    read.name = node.name.empty() ? fmt::format("Node {}", index) : node.name;
    // Copied unchecked, because ReadModel reads the nodes before the meshes and skins exist. It
    // tests both indices once those lists are complete.
    read.mesh = node.mesh;
    read.skin = node.skin;
    // Tells whether the file gives this member at all. An empty list means that it does not, and
    // the node keeps its default. A list of another length, or one with a number that is not
    // finite, fails.
    const auto finite = [&](const std::vector<double>& numbers, size_t count, std::string_view what) {
        if (!numbers.empty() && numbers.size() != count)
            reader.Fail("node {} has a {} of {} numbers", read.name, what, numbers.size());
        for (const double number : numbers) {
            if (!std::isfinite(number)) reader.Fail("the {} of node {} is not finite", what, read.name);
        }
        return !numbers.empty();
    };
    if (finite(node.matrix, 16, "matrix")) {
        Matrix4 matrix;
        // The file writes the matrix column by column, which is also how glm indexes it: number 13
        // goes to matrix[3][1], the y of the translation.
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
        matrix = Mirrored(matrix);
        read.position = matrix[3];
        // The length of each column is the scale along that axis. Dividing it out leaves a plain
        // rotation, which quat_cast needs. A column of length 0 is divided by 1 instead, which
        // keeps NaN out of the rotation.
        for (int axis = 0; axis < 3; ++axis) read.scale[axis] = glm::length(Vector3(matrix[axis]));
        glm::mat3 turn(matrix);
        for (int axis = 0; axis < 3; ++axis) turn[axis] /= read.scale[axis] == 0 ? 1 : read.scale[axis];
        read.rotation = Normalized(glm::quat_cast(turn));
    }
    // The separate members come after the matrix, so where a node has both, they replace what the
    // matrix gave.
    if (finite(node.translation, 3, "translation")) {
        read.position = Mirrored(Vector3(node.translation[0], node.translation[1], node.translation[2]));
    }
    if (finite(node.rotation, 4, "rotation")) {
        // The file orders a rotation x, y, z, w, and the constructor wants w first, so number 3
        // leads.
        read.rotation = Normalized(
            Mirrored(Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]))));
    }
    // A scale needs no mirroring: flipping a diagonal matrix on both sides changes none of its
    // signs.
    if (finite(node.scale, 3, "scale")) read.scale = Vector3(node.scale[0], node.scale[1], node.scale[2]);
    return read;
}

std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh) {
    std::vector<std::string> names;
    if (!mesh.extras.IsObject() || !mesh.extras.Has("targetNames")) return names;
    const auto& list = mesh.extras.Get("targetNames");
    for (size_t i = 0; list.IsArray() && i < list.ArrayLen(); ++i) {
        // Names belong to shapes by position, so an entry that is no string keeps its place as an
        // empty one. Leaving it out would shift every later name by one. ReadPrimitive puts a name
        // such as "Shape 2" in its stead.
        names.push_back(
            list.Get(static_cast<int>(i)).IsString() ? list.Get(static_cast<int>(i)).Get<std::string>() : "");
    }
    return names;
}

ModelPrimitive ReadPrimitive(const Reader& reader, const tinygltf::Primitive& primitive,
                             const std::vector<std::string>& targetNames, const std::string& meshName) {
    ModelPrimitive read;
    read.material = primitive.material;
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    const std::string where = "mesh " + meshName;
    // A compressed part's indices are named in its extension's record.
    int indices = primitive.indices;
    if (const auto found = primitive.extensions.find("KHR_draco_mesh_compression");
        found != primitive.extensions.end()) {
        // This must come before anything of the part is read. An accessor without a view that has
        // no decoded numbers yet would be read as all zeros instead of failing.
        reader.DecodeMesh(primitive, found->second, where);
        // Prepared moved the index out of the part itself, where the parser would have refused it,
        // so `primitive.indices` no longer names it.
        indices = IndexIn(found->second, "indices");
    }
    if (attribute("POSITION") < 0) reader.Fail("{} has a part without positions", where);
    read.positions = Points(reader, attribute("POSITION"), where + " positions");
    const size_t count = read.positions.size();
    // The positions set the number of vertices, and each further list must have one entry for each
    // of them, since a single index picks from all of them.
    const auto requireLength = [&](size_t length, std::string_view what) {
        if (length != count) reader.Fail("{} has {} {} for {} vertices", where, length, what, count);
    };
    if (const int at = attribute("NORMAL"); at >= 0) {
        read.normals = Points(reader, at, where + " normals");
        requireLength(read.normals.size(), "normals");
    }
    if (const int at = attribute("TANGENT"); at >= 0) {
        read.tangents = Group<Vector4, 4>(reader.Numbers(at, 4, where + " tangents"));
        // The direction is mirrored like a point. The sign in w gives the side on which the
        // bitangent lies, and as a cross product turns over in a mirror, that sign turns too.
        for (auto& tangent : read.tangents) tangent = {-tangent.x, tangent.y, tangent.z, -tangent.w};
        requireLength(read.tangents.size(), "tangents");
    }
    for (auto [name, uvs] : {std::pair{"TEXCOORD_0", &read.uv0}, std::pair{"TEXCOORD_1", &read.uv1}}) {
        if (const int at = attribute(name); at >= 0) {
            *uvs = Group<Vector2, 2>(reader.Numbers(at, 2, where + " texture coordinates"));
            // The file counts rows of a picture from the top down.
            for (Vector2& uv : *uvs) uv.y = 1 - uv.y;
            requireLength(uvs->size(), "texture coordinates");
        }
    }
    if (const int at = attribute("COLOR_0"); at >= 0) {
        const auto& accessor = reader.Item(reader.Model().accessors, at, "accessor");
        const int width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        // A width other than 3 is asked for as 4, so an accessor of, say, two numbers fails in
        // Numbers. The loop below thus sees only 3 or 4, and colours of three numbers get an alpha
        // of 1.
        const auto numbers = reader.Numbers(at, width == 3 ? 3 : 4, where + " colours");
        for (size_t i = 0; i + width <= numbers.size(); i += width) {
            read.colors.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2],
                                     width == 4 ? numbers[i + 3] : 1);
        }
        requireLength(read.colors.size(), "colours");
    }
    // Weights are read only together with joints: joints without weights fail, while weights
    // without joints are passed over.
    if (const int at = attribute("JOINTS_0"); at >= 0) {
        const auto joints = reader.Integers(at, 4, where + " joints");
        for (size_t i = 0; i + 4 <= joints.size(); i += 4)
            read.joints.push_back({joints[i], joints[i + 1], joints[i + 2], joints[i + 3]});
        requireLength(read.joints.size(), "joint sets");
        const int weights = attribute("WEIGHTS_0");
        if (weights < 0) reader.Fail("{} has joints without weights", where);
        read.weights = Group<Vector4, 4>(reader.Numbers(weights, 4, where + " weights"));
        requireLength(read.weights.size(), "weight sets");
    }
    if (indices >= 0) {
        read.indices = reader.Integers(indices, 1, where + " indices");
    } else {
        // Without indices the vertices are taken in order, so 6 vertices give 0 to 5, or two
        // triangles. From here on both kinds of part are treated alike.
        for (size_t i = 0; i < count; ++i) read.indices.push_back(static_cast<int>(i));
    }
    if (read.indices.size() % 3 != 0)
        reader.Fail("{} has {} indices, which is no whole number of triangles", where, read.indices.size());
    // The file's triangles wind counter-clockwise in its right-handed space; mirrored into ours they would
    // still turn that way on screen, so each is turned round to wind clockwise.
    for (size_t i = 0; i + 2 < read.indices.size(); i += 3)
        std::swap(read.indices[i + 1], read.indices[i + 2]);
    // Elements has checked that the indices are there, not that they name a vertex. With 24
    // vertices, 23 is the highest that passes. Integers may yield negative numbers, hence the test
    // for the sign.
    for (const int index : read.indices) {
        if (index < 0 || static_cast<size_t>(index) >= count)
            reader.Fail("{} has an index {} past its {} vertices", where, index, count);
    }
    for (size_t t = 0; t < primitive.targets.size(); ++t) {
        ModelMorphTarget target;
        target.name =
            t < targetNames.size() && !targetNames[t].empty() ? targetNames[t] : fmt::format("Shape {}", t);
        const auto& attributes = primitive.targets[t];
        if (const auto found = attributes.find("POSITION"); found != attributes.end()) {
            target.positions = Points(reader, found->second, where + " shape " + target.name);
        } else {
            target.positions.assign(count, Vector3(0));
        }
        requireLength(target.positions.size(), "shape positions");
        if (const auto found = attributes.find("NORMAL"); found != attributes.end()) {
            target.normals = Points(reader, found->second, where + " shape normals");
            requireLength(target.normals.size(), "shape normals");
        }
        read.targets.push_back(std::move(target));
    }
    return read;
}

ModelChannel ReadChannel(const Reader& reader, const tinygltf::Animation& animation,
                         const tinygltf::AnimationChannel& channel, const ModelData& model) {
    ModelChannel read;
    const std::string where = "animation " + animation.name;
    // Called for the check alone. The nodes are complete by now, because ReadModel reads the
    // animations last.
    reader.Item(model.nodes, channel.target_node, "node");
    read.node = channel.target_node;
    const auto& sampler = reader.Item(animation.samplers, channel.sampler, "sampler");
    if (channel.target_path == "translation") {
        read.property = ModelChannel::Property::Translation;
    } else if (channel.target_path == "rotation") {
        read.property = ModelChannel::Property::Rotation;
        // Rotations and weights set their own width, while translations and scales keep the one
        // that ModelChannel starts with.
        read.width = 4;
    } else if (channel.target_path == "scale") {
        read.property = ModelChannel::Property::Scale;
    } else if (channel.target_path == "weights") {
        read.property = ModelChannel::Property::Weights;
        read.width = 1;
    } else {
        reader.Fail("{} animates \"{}\", which is not a property of a node", where, channel.target_path);
    }
    // Any other word, or none, leaves the interpolation that ModelChannel starts with.
    if (sampler.interpolation == "STEP") read.interpolation = ModelChannel::Interpolation::Step;
    if (sampler.interpolation == "CUBICSPLINE") read.interpolation = ModelChannel::Interpolation::CubicSpline;

    read.times = reader.Numbers(sampler.input, 1, where + " times");
    // Two keys at the same time pass this test; only a step backwards fails.
    if (!std::ranges::is_sorted(read.times)) reader.Fail("{} has times out of order", where);
    read.values = reader.Numbers(sampler.output, read.width, where + " values");
    if (read.property == ModelChannel::Property::Weights) {
        // A weight for each shape of the node's mesh, for each key.
        const size_t keys = std::max<size_t>(read.times.size(), 1);
        // Weights are first read one number at a time, since only the count tells how many shapes
        // there are. With 4 keys, 8 values mean 2 shapes. For a cubic spline it takes 24 values,
        // as 24 / 4 / 3 = 2. Counting at least one key keeps the division from dividing by zero.
        read.width =
            static_cast<int>(read.values.size() / keys /
                             (read.interpolation == ModelChannel::Interpolation::CubicSpline ? 3 : 1));
        if (read.width == 0) reader.Fail("{} has no weights", where);
    }
    // A key of a cubic spline holds three sets: the tangent going in, the value and the tangent
    // going out. Five rotation keys therefore need 5 * 4 * 3 = 60 numbers, and 20 with any other
    // interpolation. Weights whose count did not divide evenly above are caught here.
    const size_t perKey =
        read.width * (read.interpolation == ModelChannel::Interpolation::CubicSpline ? 3 : 1);
    if (read.values.size() != read.times.size() * perKey) {
        reader.Fail("{} has {} values for {} keys", where, read.values.size(), read.times.size());
    }
    // Each step covers one set of `width` numbers, so the tangents of a spline are mirrored along
    // with its values. Rotations lie as x, y, z, w, so i + 1 and i + 2 are y and z, the same two
    // that Mirrored negates. Scales and weights stay as they are.
    for (size_t i = 0; i + read.width <= read.values.size(); i += read.width) {
        if (read.property == ModelChannel::Property::Translation) read.values[i] = -read.values[i];
        if (read.property == ModelChannel::Property::Rotation) {
            read.values[i + 1] = -read.values[i + 1];
            read.values[i + 2] = -read.values[i + 2];
        }
    }
    return read;
}

/// The texture that a material names, with its sampler and its transform; what cannot be drawn so is noted.
ModelTexture ReadTexture(const tinygltf::Model& model, int index, int texCoord,
                         const tinygltf::ExtensionMap& extensions, std::string_view what,
                         std::vector<std::string>& dropped) {
    ModelTexture read;
    // A negative index means that the material names no such texture, which is nothing to note.
    if (index < 0) return read;
    // Tested by hand and not through Reader::Item, which would throw: a bad reference costs the
    // material this texture and leaves a note in `dropped`, and the rest of the model is still
    // read.
    if (static_cast<size_t>(index) >= model.textures.size()) {
        dropped.push_back(fmt::format("its {} names texture {}, which does not exist", what, index));
        return read;
    }
    const auto& texture = model.textures[index];
    if (texture.source < 0 || static_cast<size_t>(texture.source) >= model.images.size()) {
        dropped.push_back(fmt::format("its {} has no picture that is read", what));
        return read;
    }
    read.image = texture.source;
    if (texture.sampler >= 0 && static_cast<size_t>(texture.sampler) < model.samplers.size()) {
        const auto& sampler = model.samplers[texture.sampler];
        read.nearest = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
        // A negative filter means that the file names none, which counts as mipmapped. Of the
        // filters that it can name, only plain nearest and plain linear do without mipmaps.
        read.mipmaps = sampler.minFilter < 0 || (sampler.minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST &&
                                                 sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR);
        const int wrap = sampler.wrapS;
        read.wrap = wrap == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? ModelTexture::Wrap::Clamp
                    : wrap == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? ModelTexture::Wrap::Mirror
                                                                    : ModelTexture::Wrap::Repeat;
        if (sampler.wrapT != sampler.wrapS)
            dropped.push_back(
                fmt::format("its {} wraps across and up differently; it wraps both as across", what));
    }
    Vector2 scale{1}, offset{0};
    if (const auto found = extensions.find("KHR_texture_transform"); found != extensions.end()) {
        const auto& transform = found->second;
        // A member of the wrong shape gives the whole fallback, and a list of two falls back
        // number by number: [2, "a"] with the fallback (1, 1) gives (2, 1).
        const auto pair = [&](const char* name, Vector2 fallback) {
            if (!transform.Has(name) || !transform.Get(name).IsArray() || transform.Get(name).ArrayLen() != 2)
                return fallback;
            const auto& list = transform.Get(name);
            return Vector2(NumberOf(list.Get(0), fallback.x), NumberOf(list.Get(1), fallback.y));
        };
        scale = pair("scale", Vector2(1));
        offset = pair("offset", Vector2(0));
        if (NumberIn(transform, "rotation", 0) != 0)
            dropped.push_back(fmt::format("its {} is turned, which is not drawn", what));
        // The extension may choose another set of coordinates, which then replaces the texture's
        // own. The note further down speaks of the set chosen here.
        texCoord = Whole<int>(NumberIn(transform, "texCoord", texCoord));
    }
    // One number that is not finite resets the scale and the offset together, as the new offset
    // below is computed from both.
    if (!IsFinite(scale.x) || !IsFinite(scale.y) || !IsFinite(offset.x) || !IsFinite(offset.y)) {
        scale = Vector2(1);
        offset = Vector2(0);
    }
    // The file's v runs down a picture and ours up: v' = s v + o there is v' = s v + (1 - s - o) here.
    read.scale = scale;
    // With a scale of 0.5 and an offset of 0.25 in the file, the offset here is 1 - 0.5 - 0.25 =
    // 0.25. The file's v = 0.2 goes to 0.35; the same point is 0.8 here and goes to 0.65, which is
    // 1 - 0.35.
    read.offset = {offset.x, 1 - scale.y - offset.y};
    if (texCoord != 0)
        dropped.push_back(
            fmt::format("its {} samples texture coordinates {}; it samples the first", what, texCoord));
    return read;
}

ModelMaterial ReadMaterial(const tinygltf::Model& model, const tinygltf::Material& material, size_t index) {
    ModelMaterial read;
    read.name = material.name.empty() ? fmt::format("Material {}", index) : material.name;
    auto& dropped = read.dropped;
    // Takes as many numbers as the list has, up to four, and keeps the fallback for the rest. An
    // emission of three numbers thus keeps the fallback's alpha. A number that is not finite keeps
    // the fallback for its own channel only.
    const auto color = [](const std::vector<double>& numbers, Color fallback) {
        float parts[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
        for (size_t i = 0; i < numbers.size() && i < 4; ++i) {
            if (std::isfinite(numbers[i])) parts[i] = static_cast<float>(numbers[i]);
        }
        return Color(parts[0], parts[1], parts[2], parts[3]);
    };
    const auto finite = [](double value, float fallback) {
        return std::isfinite(value) ? static_cast<float>(value) : fallback;
    };
    const auto& pbr = material.pbrMetallicRoughness;
    read.baseColor = color(pbr.baseColorFactor, read.baseColor);
    read.baseTexture = ReadTexture(model, pbr.baseColorTexture.index, pbr.baseColorTexture.texCoord,
                                   pbr.baseColorTexture.extensions, "base colour texture", dropped);
    // `finite` has to come first, because a NaN fails both comparisons of clamp and would come out
    // unchanged.
    read.metallic = std::clamp(finite(pbr.metallicFactor, 1), 0.0f, 1.0f);
    read.roughness = std::clamp(finite(pbr.roughnessFactor, 1), 0.0f, 1.0f);
    if (pbr.metallicRoughnessTexture.index >= 0)
        dropped.push_back("its metallic-roughness texture is left out");

    if (material.alphaMode == "MASK") {
        read.alphaMode = ModelMaterial::AlphaMode::Mask;
    } else if (material.alphaMode == "BLEND") {
        read.alphaMode = ModelMaterial::AlphaMode::Blend;
    }
    read.alphaCutoff = finite(material.alphaCutoff, 0.5f);
    read.doubleSided = material.doubleSided;

    // The strength multiplies the emission and may take it past 1: a factor of 0.5 with a strength
    // of 4 gives 2. Negative strengths count as 0, and without the extension the factor stays as
    // it is.
    float strength = 1;
    if (const auto found = material.extensions.find("KHR_materials_emissive_strength");
        found != material.extensions.end())
        strength = std::max(finite(NumberIn(found->second, "emissiveStrength", 1), 1), 0.0f);
    const Color emission = color(material.emissiveFactor, Color(0, 0, 0, 1));
    read.emission = Color(emission.r * strength, emission.g * strength, emission.b * strength, 1);
    if (material.emissiveTexture.index >= 0) dropped.push_back("its emission texture is left out");

    read.normalTexture = ReadTexture(model, material.normalTexture.index, material.normalTexture.texCoord,
                                     material.normalTexture.extensions, "normal map", dropped);
    read.normalScale = finite(material.normalTexture.scale, 1);
    // The shader samples both pictures at the base colour's coordinates.
    const ModelTexture& base = read.baseTexture;
    // Only noted: the normal texture keeps the transform that was read for it, and the difference
    // matters only when both pictures are there.
    if (read.normalTexture.image >= 0 && base.image >= 0 &&
        (read.normalTexture.scale != base.scale || read.normalTexture.offset != base.offset))
        dropped.push_back("its normal map's own texture transform is left out; it follows the base colour's");
    if (material.occlusionTexture.index >= 0) dropped.push_back("its occlusion texture is left out");
    // The emissive strength is the one extension that was used above, so every other one is noted
    // by name.
    for (const auto& [extension, value] : material.extensions) {
        if (extension != "KHR_materials_emissive_strength")
            dropped.push_back("its extension " + extension + " is left out");
    }
    return read;
}

/// How deeply the lists and records of a JSON text nest, strings skipped.
size_t Nesting(std::string_view text) {
    // The text [{"a":[]}] nests 3 deep. Brackets inside strings do not count, so "[[[" as a value
    // adds nothing. The text need not be valid JSON, as it has not been parsed yet.
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string. `c`
            // still holds the backslash, so the next test does not see the character that was
            // skipped.
            if (c == '\\') ++i;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closing brackets without an opening one are ignored by the test above, which keeps
            // the unsigned depth from wrapping round.
            --depth;
        }
    }
    return deepest;
}

/// The JSON of a text file, or the JSON chunk of a binary one.
std::string_view JsonOf(ByteView bytes, bool binary) {
    if (!binary) return AsText(bytes);
    if (bytes.size() < 20) return {};
    // A binary file starts with a header of 12 bytes. The length of the JSON chunk follows at 12,
    // its kind at 16 and its text at 20. The length is held to what the file has, so the view
    // stays within it.
    uint32_t length;
    std::memcpy(&length, bytes.data() + 12, sizeof length);
    return AsText(bytes.subspan(20, std::min<size_t>(length, bytes.size() - 20)));
}

/// The parser's message with every long word cut short: it quotes what it read, which for an embedded buffer
/// is megabytes of base64.
std::string Shortened(std::string_view message) {
    constexpr size_t longest = 64;
    std::string shortened;
    size_t word = 0;
    for (const char c : message) {
        word = std::isspace(static_cast<unsigned char>(c)) ? 0 : word + 1;
        // A word of 100 characters keeps its first 64 and gets the dots once, at its 65th. White
        // space sets the count back to 0, so ordinary messages come through unchanged.
        if (word <= longest) shortened += c;
        if (word == longest + 1) shortened += "...";
    }
    return shortened;
}

/// Where a model's other files come from: only from its own folder of its bundle.
struct BesideFiles {
    // Borrowed from the caller of ReadModel. It may hold no function at all, and ReadBeside then
    // reports that other files are not read.
    const ModelFileReader& read;
    std::string folder;  ///< The model's own, with a slash at its end, or empty.
    std::string fileName;
    std::string failure;  ///< Why the first file that could not be read was not.
};

/// The path within the bundle of a file that the model names, or empty if the name could leave the model's
/// folder: an absolute path, a scheme such as "file:", a backslash, or a "..".
std::string BesidePath(std::string_view folder, std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find(':') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        return {};
    std::string path(folder);
    // With the folder "models/", the name "./tex//a.png" gives "models/tex/a.png": empty parts and
    // "." are dropped, and each part kept adds itself and a slash.
    for (const std::string& part : Split(name, "/")) {
        if (part == "..") return {};
        if (part.empty() || part == ".") continue;
        path += part;
        path += '/';
    }
    // A name such as "./" adds no part and names no file. The test also ensures that the slash
    // removed next is one added here and not the folder's own.
    if (path.size() == folder.size()) return {};
    path.pop_back();
    return path;
}

bool ReadBeside(std::vector<unsigned char>* bytes, std::string* error, const std::string& name,
                void* context) {
    // tinygltf passes back the pointer given to SetFsCallbacks, so the BesideFiles of ReadModel
    // must outlive the parsing.
    auto& files = *static_cast<BesideFiles*>(context);
    const std::string path = BesidePath(files.folder, name);
    std::string failure;
    if (path.empty()) {
        failure = fmt::format(
            "\"{}\" lies outside the model's folder; keep its files beside it, or make it a .glb", name);
    } else if (!files.read) {
        failure = fmt::format(
            "\"{}\" is another file, which is not read here; make the model a .glb or embed it", name);
    } else if (auto found = files.read(path)) {
        bytes->assign(found->begin(), found->end());
        return true;
    } else {
        failure = fmt::format("\"{}\" is not beside it (looked for {})", name, path);
    }
    // Only the first failure is kept. ReadModel quotes it when the parsing fails as a whole, and
    // otherwise logs it, since tinygltf carries on without a picture but not without a buffer.
    if (files.failure.empty()) files.failure = failure;
    *error = failure;
    return false;
}

/// The extensions that this reader honours when a file says it cannot be read without them.
constexpr std::string_view readExtensions[] = {"KHR_mesh_quantization", "EXT_meshopt_compression",
                                               "KHR_draco_mesh_compression", "KHR_texture_transform",
                                               "KHR_materials_emissive_strength"};

void CheckVersionAndExtensions(const tinygltf::Model& model, std::string_view fileName) {
    const auto major = [](const std::string& version) {
        // atoi stops at the dot, so "2.0" and "2.1" both give 2 and "1.0" gives 1.
        return version.empty() ? -1 : std::atoi(version.c_str());
    };
    for (const auto& version : {model.asset.version, model.asset.minVersion}) {
        if (!version.empty() && major(version) != 2)
            throw Error(ErrorKind::Format, "model {} is glTF {}, and only glTF 2 is read", fileName, version);
    }
    // Only extensions that the file calls required can stop it; others in use are passed over.
    // KHR_mesh_quantization needs no code of its own, as Reader::Numbers takes every kind of
    // component for every attribute.
    for (const std::string& name : model.extensionsRequired) {
        if (std::ranges::find(readExtensions, name) == std::end(readExtensions))
            throw Error(ErrorKind::Format,
                        "model {} requires the extension {}, which is not read; export it without {}",
                        fileName, name, name);
    }
}

/// The sizes of a binary file's header and chunks, checked before anything in it is read.
void CheckBinarySizes(ByteView bytes, std::string_view fileName) {
    // Reads without a bounds test, so every call must come after a check that its four bytes
    // exist. The order of the tests below provides for that and must be kept.
    const auto word = [&](size_t at) {
        uint32_t value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    };
    const auto cut = [&](std::string_view what, uint64_t expected) {
        throw Error(ErrorKind::Format, "model {} is cut short: {} needs {} bytes, and the file has {}",
                    fileName, what, expected, bytes.size());
    };
    if (bytes.size() < 12) cut("the header", 12);
    if (word(4) != 2) throw Error(ErrorKind::Format, "model {} is binary glTF {}, not 2", fileName, word(4));
    if (word(8) > bytes.size()) cut("the length in its header", word(8));
    if (bytes.size() < 20) cut("the header of its JSON chunk", 20);
    // Added up in 64 bits, because a length close to 2^32 would wrap round in 32 and seem to fit.
    const uint64_t jsonEnd = 20 + uint64_t{word(12)};
    if (jsonEnd > bytes.size()) cut("its JSON chunk", jsonEnd);
    // The binary chunk is optional, and a file may end with its JSON. With 1000 bytes of JSON,
    // jsonEnd is 1020, the header of the binary chunk reaches to 1028, and its data start there.
    if (jsonEnd < bytes.size()) {
        if (jsonEnd + 8 > bytes.size()) cut("the header of its binary chunk", jsonEnd + 8);
        const uint64_t binaryEnd = jsonEnd + 8 + word(jsonEnd);
        if (binaryEnd > bytes.size()) cut("its binary chunk", binaryEnd);
    }
}

/// A file with its JSON text replaced and, for a binary one, its binary chunk kept.
Bytes WithJson(ByteView bytes, bool binary, std::string json) {
    if (!binary) return Bytes(json.begin(), json.end());
    // Chunks of a binary file must end on a multiple of four bytes, and JSON is filled up with
    // spaces: 1001 bytes become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    uint32_t jsonLength;
    std::memcpy(&jsonLength, bytes.data() + 12, sizeof jsonLength);
    // Everything after the old JSON chunk, headers included, so the binary chunk is carried over
    // byte for byte. CheckBinarySizes has already made sure that the old length lies within the
    // file.
    const ByteView rest = bytes.subspan(20 + jsonLength);
    Bytes file(20 + json.size() + rest.size());
    const auto put = [&](size_t at, uint32_t value) { std::memcpy(file.data() + at, &value, sizeof value); };
    std::memcpy(file.data(), "glTF", 4);
    put(4, 2);
    // The length in the file's header covers the whole file, so it changes along with the JSON.
    put(8, static_cast<uint32_t>(file.size()));
    put(12, static_cast<uint32_t>(json.size()));
    std::memcpy(file.data() + 16, "JSON", 4);
    std::memcpy(file.data() + 20, json.data(), json.size());
    std::ranges::copy(rest, file.begin() + 20 + static_cast<ptrdiff_t>(json.size()));
    return file;
}

/// Reads a JSON text by the places of its values, without making them: enough to find a few members of a
/// few records. It gives up, rather than guess, on a key written with an escape, on a key that one record
/// holds twice, and on text that is not JSON; the parser then has the last word.
class JsonScan {
public:
    // The scan holds only a view, and the keys and words that it hands out are views into the same
    // text, so the text must outlive them all.
    explicit JsonScan(std::string_view text) : text_(text) {}

    bool Failed() const { return failed_; }
    size_t At() const { return at_; }
    std::string_view Text() const { return text_; }

    /// Calls `member(key)` at each value of the record that starts here; it reads the value or leaves it, to
    /// be skipped. The keys in `unique` may appear once.
    template <class Member>
    void Record(std::initializer_list<std::string_view> unique, Member member) {
        Space();
        if (!Take('{')) return Fail();
        std::vector<std::string_view> seen;
        Space();
        if (Take('}')) return;
        // Stays npos for the first member, which tells a caller that there is no comma in front to
        // cut.
        size_t comma = std::string_view::npos;
        while (!failed_) {
            Space();
            // A Record nested in `member` overwrites these two places. A caller that needs them
            // must fetch them before it scans any deeper.
            memberStart_ = at_;
            commaBefore_ = comma;
            const std::string_view key = Key();
            Space();
            if (failed_ || !Take(':')) return Fail();
            // Only the keys in `unique` are remembered. With two equal ones, the scan could read
            // one and the parser keep the other, so it gives up instead.
            if (std::ranges::find(unique, key) != unique.end()) {
                if (std::ranges::find(seen, key) != seen.end()) return Fail();
                seen.push_back(key);
            }
            Space();
            const size_t start = at_;
            member(key);
            // An unmoved position means that `member` left the value. It must therefore read the
            // value to its end or not touch it at all, or the test for a comma fails.
            if (at_ == start) Skip();
            Space();
            if (Take('}')) return;
            comma = at_;
            if (!Take(',')) return Fail();
        }
    }

    /// Within `member`: where the member's key starts, and the comma before it, if it is not the first.
    size_t MemberStart() const { return memberStart_; }
    size_t CommaBefore() const { return commaBefore_; }

    /// Past the comma that follows the value just read, if one does.
    size_t PastCommaAfter() const {
        size_t at = at_;
        while (at < text_.size() && IsSpace(text_[at])) ++at;
        return at < text_.size() && text_[at] == ',' ? at + 1 : at_;
    }

    /// Gives up the scan.
    void Fail() {
        // Going to the end makes Peek return a zero character and Take refuse everything, so all
        // nested loops run out by themselves and callbacks need not test for failure.
        failed_ = true;
        at_ = text_.size();
    }

    /// Calls `item()` at each value of the list that starts here, which it reads or leaves.
    template <class Item>
    void List(Item item) {
        Space();
        if (!Take('[')) return Fail();
        Space();
        if (Take(']')) return;
        while (!failed_) {
            Space();
            const size_t start = at_;
            item();
            if (at_ == start) Skip();
            Space();
            if (Take(']')) return;
            if (!Take(',')) return Fail();
        }
    }

    /// The number, word or string that starts here, as it is written.
    std::string_view Scalar() {
        // A string keeps its quotes, which lets callers tell "12" from 12. Other words are not
        // judged here: anything up to the next separator is returned, and the caller decides
        // whether it is valid.
        const size_t start = at_;
        if (Peek() == '"') {
            String();
        } else {
            while (at_ < text_.size() && !IsEnd(text_[at_])) ++at_;
            if (at_ == start) Fail();
        }
        return text_.substr(start, at_ - start);
    }

    /// Passes over a value, nested ones by their brackets alone.
    void Skip() {
        Space();
        if (Peek() != '{' && Peek() != '[') {
            Scalar();
            return;
        }
        size_t depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Strings are passed over whole, so a bracket inside one does not count. In {"a}":[1]}
            // the depth goes to 2 at the list, back to 1 after it, and reaches 0 at the last
            // brace, where the value ends.
            if (c == '"') {
                String();
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return;
            }
        }
        Fail();
    }

    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

private:
    static bool IsEnd(char c) { return c == ',' || c == '}' || c == ']' || c == ':' || IsSpace(c); }
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }

    void Space() {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    }

    /// To the quote that ends the string: the next one that an odd run of backslashes does not escape.
    void String() {
        for (size_t from = at_ + 1;;) {
            const size_t quote = text_.find('"', from);
            if (quote == std::string_view::npos) return Fail();
            // One backslash before a quote escapes it, while two are an escaped backslash and
            // leave the quote to end the string. The count stops at the opening quote, so nothing
            // before the string is included.
            size_t backslashes = 0;
            while (quote - backslashes > at_ + 1 && text_[quote - backslashes - 1] == '\\') ++backslashes;
            from = quote + 1;
            if (backslashes % 2 == 0) {
                at_ = from;
                return;
            }
        }
    }

    std::string_view Key() {
        if (Peek() != '"') {
            Fail();
            return {};
        }
        const size_t start = at_;
        String();
        // The key without its quotes. An escape could spell a name that is looked for in a form
        // that does not compare equal, so such a key fails the scan. Record tests for failure
        // before it uses what comes back.
        const std::string_view key = text_.substr(start + 1, at_ - start - 2);
        if (failed_ || key.find('\\') != std::string_view::npos) Fail();
        return key;
    }

    std::string_view text_;
    size_t at_ = 0;
    bool failed_ = false;
    size_t memberStart_ = 0;
    size_t commaBefore_ = std::string_view::npos;
};

/// Whether a word is a number as JSON writes one.
bool IsJsonNumber(std::string_view word) {
    size_t at = 0;
    const auto digits = [&] {
        const size_t start = at;
        while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
        return at > start;
    };
    if (at < word.size() && word[at] == '-') ++at;
    // A leading zero stands alone: "0.5" passes, while "01" stops before the 1 and fails the final
    // test for the end of the word.
    if (at < word.size() && word[at] == '0') {
        ++at;
    } else if (!digits()) {
        return false;
    }
    // Steps past the point first and then demands a digit, so "1." is no number.
    if (at < word.size() && word[at] == '.' && (++at, !digits())) return false;
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
        if (!digits()) return false;
    }
    return at == word.size();
}

/// What a scan of a file's text finds of its compressed views: the changes to make to the text, each a span
/// and what takes its place, in order, and the records of the views, which the changes take out.
struct CompressedText {
    struct Change {
        // Places count from the start of the JSON text, not of the file, which matters for a
        // binary file, whose text starts at 20.
        size_t at, size;
        // Only a view, so what it points to must last until the text is rewritten; it is either
        // the static text of ScanCompressed or empty.
        std::string_view by;
    };
    std::vector<Change> changes;
    std::map<int, CompressedView> views;
};

/// The text's fallback buffers are made one byte long, and the records of its compressed views are read and
/// taken out, so that the parser has no more to read than for the same file uncompressed. None when the scan
/// gives up, on anything that it does not read exactly as the parser would.
std::optional<CompressedText> ScanCompressed(std::string_view text) {
    // This replaces just the number after "byteLength" and brings a "uri" member along behind it.
    // It may therefore be used only on a buffer that has no "uri" yet, or the record would hold
    // two.
    static constexpr std::string_view oneByte = R"(1,"uri":"data:application/octet-stream;base64,AA==")";
    JsonScan scan(text);
    CompressedText found;
    // A record of a compressed view, whose members are all known ones.
    const auto record = [&] {
        CompressedView view;
        scan.Record(
            {"buffer", "byteOffset", "byteLength", "byteStride", "count", "mode", "filter"},
            [&](std::string_view member) {
                if (scan.Peek() == '{' || scan.Peek() == '[') return scan.Fail();
                const std::string_view word = scan.Scalar();
                const bool isText = word.size() >= 2 && word.front() == '"';
                // Plain printable text is read as the parser reads it; the rest is left to the parser.
                const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '\\'; };
                if (isText && !std::ranges::all_of(word, plain)) return scan.Fail();
                if (!isText && !IsJsonNumber(word) && word != "true" && word != "false" && word != "null")
                    return scan.Fail();
                const auto number = [&](double& into) {
                    // A value of another kind leaves the default in place, just as
                    // CompressedView::Of does, so both ways of reading a record agree.
                    if (isText || !IsJsonNumber(word)) return;
                    // The parser refuses a number past the range of a double.
                    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), into);
                    if (error != std::errc() || end != word.data() + word.size()) scan.Fail();
                };
                const auto textOf = [&](std::string& into) {
                    if (isText) into = word.substr(1, word.size() - 2);
                };
                if (member == "buffer") return number(view.buffer);
                if (member == "byteOffset") return number(view.byteOffset);
                if (member == "byteLength") return number(view.byteLength);
                if (member == "byteStride") return number(view.byteStride);
                if (member == "count") return number(view.count);
                if (member == "mode") return textOf(view.mode);
                if (member == "filter") return textOf(view.filter);
                // A member not known here ends the scan. The record then stays in the text, and
                // ViewData reads it from the view's extensions after the parsing.
                scan.Fail();
            });
        return view;
    };
    scan.Record({"buffers", "bufferViews"}, [&](std::string_view key) {
        if (key == "bufferViews" && scan.Peek() == '[') {
            int index = 0;
            scan.List([&] {
                // Every entry of the list counts, even one that is no record, so that the number
                // matches the view's index in the parsed model.
                const int view = index++;
                if (scan.Peek() != '{') return;
                scan.Record({"extensions"}, [&](std::string_view member) {
                    if (member != "extensions" || scan.Peek() != '{') return;
                    scan.Record({"EXT_meshopt_compression"}, [&](std::string_view extension) {
                        if (extension != "EXT_meshopt_compression" || scan.Peek() != '{') return;
                        // Fetched before record() runs, because its own scan of the members
                        // overwrites both.
                        const size_t start = scan.MemberStart(), comma = scan.CommaBefore();
                        found.views[view] = record();
                        // Out with the member, and with one comma beside it.
                        const size_t from = comma != std::string_view::npos ? comma : start;
                        // Taking {"A":1,"X":{}} for an example, cutting "X" with the comma before
                        // it leaves {"A":1}. When "X" comes first there is no such comma, so the
                        // cut starts at its key and takes the comma after it, if there is one.
                        const size_t to = comma != std::string_view::npos ? scan.At() : scan.PastCommaAfter();
                        found.changes.push_back({from, to - from, {}});
                    });
                });
            });
        }
        if (key != "buffers" || scan.Peek() != '[') return;
        scan.List([&] {
            if (scan.Peek() != '{') return;
            std::optional<CompressedText::Change> length;
            bool uri = false, fallback = false;
            scan.Record({"byteLength", "uri", "extensions"}, [&](std::string_view member) {
                if (member == "uri") uri = true;
                if (member == "byteLength") {
                    const size_t start = scan.At();
                    length = {start, scan.Scalar().size(), oneByte};
                }
                if (member != "extensions" || scan.Peek() != '{') return;
                scan.Record({"EXT_meshopt_compression"}, [&](std::string_view extension) {
                    if (extension != "EXT_meshopt_compression" || scan.Peek() != '{') return;
                    scan.Record({"fallback"}, [&](std::string_view setting) {
                        if (setting == "fallback") fallback = scan.Scalar() == "true";
                    });
                });
            });
            // Decided only when the whole record has been read, because "uri" and "extensions" may
            // come after the length. A buffer with a "uri" names data of its own and stays as it
            // is.
            if (fallback && !uri && length) found.changes.push_back(*length);
        });
    });
    if (scan.Failed()) return std::nullopt;
    // Prepared copies the text between the changes from front to back and relies on this order.
    std::ranges::sort(found.changes, {}, &CompressedText::Change::at);
    return found;
}

/// A file as it is given to the parser, and the records of its compressed views that were taken out of it.
struct PreparedFile {
    std::optional<Bytes> rewritten;  ///< None when the file is given as it is.
    std::map<int, CompressedView> views;
};

/// The parser would look for the data of a fallback buffer, which compressed views stand in for, in the
/// file's binary chunk or at an address that it lacks, and refuses the indices of a compressed mesh, which
/// have no view. Such a file is given to it with each fallback buffer one byte long, and with each compressed
/// part's indices named in its extension's record instead.
PreparedFile Prepared(ByteView bytes, bool binary) {
    const std::string_view text = JsonOf(bytes, binary);
    // A plain search may also find the name inside some other string. That costs a closer look and
    // changes nothing, while a file that mentions neither name goes to the parser untouched.
    const bool meshopt = text.find("EXT_meshopt_compression") != std::string_view::npos;
    const bool draco = text.find("KHR_draco_mesh_compression") != std::string_view::npos;
    if (!meshopt && !draco) return {};
    // A file of compressed views alone is changed by a scan, without making the whole text a tree and
    // writing it out again.
    if (auto scanned = draco ? std::nullopt : ScanCompressed(text)) {
        // Each record that is taken out adds a change, so without changes there are no records to
        // hand over either.
        if (scanned->changes.empty()) return {};
        std::string rewritten;
        rewritten.reserve(text.size() + 64 * scanned->changes.size());
        // The place up to which the old text has been dealt with. A change at 100 of size 20
        // copies the text before 100, adds the replacement and moves this to 120.
        size_t copied = 0;
        for (const auto& change : scanned->changes) {
            rewritten.append(text.substr(copied, change.at - copied)).append(change.by);
            copied = change.at + change.size;
        }
        rewritten.append(text.substr(copied));
        return {WithJson(bytes, binary, std::move(rewritten)), std::move(scanned->views)};
    }
    // Parsed without exceptions: broken text gives a value that is no object, and the file then
    // goes on unchanged, so that the error comes from tinygltf.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return {};
    const auto extensionOf = [](nlohmann::json& item, const char* name) -> nlohmann::json* {
        if (!item.is_object() || !item.contains("extensions") || !item["extensions"].is_object())
            return nullptr;
        auto& extensions = item["extensions"];
        return extensions.contains(name) && extensions[name].is_object() ? &extensions[name] : nullptr;
    };
    bool changed = false;
    if (json.contains("buffers") && json["buffers"].is_array()) {
        for (auto& buffer : json["buffers"]) {
            const auto* found = extensionOf(buffer, "EXT_meshopt_compression");
            // A fallback buffer with a "uri" has data that can be read, so it keeps them.
            if (!found || !found->contains("fallback") || (*found)["fallback"] != true ||
                buffer.contains("uri"))
                continue;
            buffer["byteLength"] = 1;
            buffer["uri"] = "data:application/octet-stream;base64,AA==";
            changed = true;
        }
    }
    if (json.contains("meshes") && json["meshes"].is_array()) {
        for (auto& mesh : json["meshes"]) {
            if (!mesh.is_object() || !mesh.contains("primitives") || !mesh["primitives"].is_array()) continue;
            for (auto& primitive : mesh["primitives"]) {
                auto* compressed = extensionOf(primitive, "KHR_draco_mesh_compression");
                if (!compressed || !primitive.contains("indices")) continue;
                (*compressed)["indices"] = primitive["indices"];
                // Erased only after the copy above. Left in place, the index would still point the
                // parser at an accessor that it refuses.
                primitive.erase("indices");
                changed = true;
            }
        }
    }
    if (!changed) return {};
    // No records go along here: they are still in the text, and ViewData takes them from the
    // extensions of the parsed views.
    return {WithJson(bytes, binary, json.dump()), {}};
}

}  // namespace

ModelData ReadModel(ByteView bytes, std::string_view fileName, const ModelFileReader& readBeside) {
    // The first four bytes alone decide this. Anything else is taken for JSON text, and a file
    // shorter than that is too.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    if (binary) CheckBinarySizes(bytes, fileName);
    // The parser below walks nested values by recursion, so a file may not nest deeper than our own JSON.
    if (Nesting(JsonOf(bytes, binary)) > Json::maxDepth) {
        throw Error(ErrorKind::Format, "model {} nests its values deeper than {}", fileName, Json::maxDepth);
    }
    const PreparedFile prepared = Prepared(bytes, binary);
    // `bytes` now points into `prepared`, which must therefore live until the parser is done. The
    // Reader needs its records for even longer.
    if (prepared.rewritten) bytes = *prepared.rewritten;

    // "models/car.gltf" gives the folder "models/", and a name without a slash gives an empty one.
    const size_t slash = fileName.find_last_of('/');
    BesideFiles beside{readBeside,
                       std::string(slash == std::string_view::npos ? "" : fileName.substr(0, slash + 1)),
                       std::string(fileName),
                       {}};
    tinygltf::TinyGLTF loader;
    // Every file is said to exist and paths stay as they are, so each request arrives at
    // ReadBeside, which checks the name and words the failure. Writing is refused.
    loader.SetFsCallbacks(
        {[](const std::string&, void*) { return true; }, [](const std::string& path, void*) { return path; },
         ReadBeside,
         [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; },
         &beside});
    // Pictures keep their encoded bytes; those that a material draws are decoded below.
    loader.SetImageLoader(
        [](tinygltf::Image* image, const int, std::string*, std::string*, int, int,
           const unsigned char* bytes, int size, void*) {
            image->image.assign(bytes, bytes + std::max(size, 0));
            return true;
        },
        nullptr);
    tinygltf::Model model;
    std::string error, warning;
    const bool loaded = binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                                             static_cast<unsigned>(bytes.size()))
                               : loader.LoadASCIIFromString(&model, &error, &warning,
                                                            reinterpret_cast<const char*>(bytes.data()),
                                                            static_cast<unsigned>(bytes.size()), "");
    // A file that could not be read explains the failure better than the parser's own message, so
    // it is asked for first.
    if (!loaded && !beside.failure.empty())
        throw Error(ErrorKind::Format, "model {}: {}", fileName, beside.failure);
    if (!loaded)
        throw Error(ErrorKind::Format, "model {} cannot be read: {}", fileName,
                    Shortened(Trim(error.empty() ? warning : error)));
    if (!beside.failure.empty()) {
        Log::Warning("model {}: a picture is left out: {}", fileName, beside.failure);
    } else if (!warning.empty()) {
        Log::Warning("model {}: {}", fileName, Shortened(Trim(warning)));
    }
    CheckVersionAndExtensions(model, fileName);

    const Reader reader(model, fileName, prepared.views);
    ModelData read;
    for (size_t i = 0; i < model.nodes.size(); ++i)
        read.nodes.push_back(ReadNode(reader, model.nodes[i], static_cast<int>(i)));
    // A second pass, because a node may name children that come after it in the list, and all of
    // them must exist before they can be linked.
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        for (const int child : model.nodes[i].children) {
            // Item returns a const reference, but `read.nodes` itself is not const, so writing
            // through the cast is allowed.
            ModelNode& node = const_cast<ModelNode&>(reader.Item(read.nodes, child, "node"));
            // A parent already set refuses a child that two nodes share and one that is listed
            // twice by the same node. A node that lists itself is refused here too.
            if (node.parent >= 0 || child == static_cast<int>(i))
                reader.Fail("node {} has two parents", node.name);
            node.parent = static_cast<int>(i);
            read.nodes[i].children.push_back(child);
        }
    }
    // With one parent each, the nodes form trees unless some lie on a loop, which no root reaches.
    std::vector<int> reached;
    for (size_t i = 0; i < read.nodes.size(); ++i) {
        if (read.nodes[i].parent < 0) reached.push_back(static_cast<int>(i));
    }
    // `reached` grows while it is walked, so it is indexed anew each time and not iterated. If
    // node 2 is a root and nodes 0 and 1 are each other's parents, it ends with 1 entry for 3
    // nodes, and the loop is found.
    for (size_t next = 0; next < reached.size(); ++next) {
        for (const int child : read.nodes[reached[next]].children) reached.push_back(child);
    }
    if (reached.size() != read.nodes.size()) reader.Fail("the nodes' parents form a loop");
    // When no default is named, the first scene is used. A file without scenes shows every node
    // that has no parent.
    if (model.defaultScene >= 0 || !model.scenes.empty()) {
        const auto& scene = reader.Item(model.scenes, std::max(model.defaultScene, 0), "scene");
        for (const int node : scene.nodes) {
            if (reader.Item(read.nodes, node, "node").parent >= 0)
                reader.Fail("scene node {} is not a root", node);
            read.roots.push_back(node);
        }
    } else {
        for (size_t i = 0; i < read.nodes.size(); ++i) {
            if (read.nodes[i].parent < 0) read.roots.push_back(static_cast<int>(i));
        }
    }

    for (size_t i = 0; i < model.materials.size(); ++i)
        read.materials.push_back(ReadMaterial(model, model.materials[i], i));
    // Only the pictures that a material draws are decoded.
    read.images.resize(model.images.size());
    for (const ModelMaterial& material : read.materials) {
        for (const ModelTexture* texture : {&material.baseTexture, &material.normalTexture}) {
            // A width above zero marks a picture that is already decoded, so one that several
            // materials share is decoded once. The list keeps the file's numbering, and pictures
            // that no material draws stay empty in it.
            if (texture->image < 0 || read.images[texture->image].width > 0) continue;
            const auto& image = model.images[texture->image];
            const std::string name = image.name.empty() ? image.uri : image.name;
            if (image.image.empty()) {
                Log::Warning("model {}: picture {} \"{}\" {}", fileName, texture->image, name,
                             image.uri.empty() ? "holds nothing" : "could not be read");
                continue;
            }
            // A picture that cannot be decoded costs only itself: its place stays empty and the
            // model is still read.
            try {
                read.images[texture->image] = Picture::Decode(image.image);
            } catch (const Error& error) {
                Log::Warning("model {}: picture {} \"{}\": {}", fileName, texture->image, name, error.what());
            }
        }
    }
    for (const auto& mesh : model.meshes) {
        ModelMesh item{mesh.name};
        const auto names = TargetNames(mesh);
        for (const auto& primitive : mesh.primitives) {
            // A mode of -1 counts as not given and is taken for triangles.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
                Log::Warning("model {}: a part of mesh {} is not made of triangles and is left out", fileName,
                             mesh.name);
                continue;
            }
            item.primitives.push_back(ReadPrimitive(reader, primitive, names, mesh.name));
            // Only a check: an index below zero means that the part has no material, and any other
            // must be in the list read above.
            if (primitive.material >= 0) reader.Item(read.materials, primitive.material, "material");
        }
        for (const double weight : mesh.weights) item.weights.push_back(static_cast<float>(weight));
        read.meshes.push_back(std::move(item));
    }
    for (const auto& skin : model.skins) {
        ModelSkin item{skin.name, skin.joints, {}, skin.skeleton};
        for (const int joint : skin.joints) reader.Item(read.nodes, joint, "joint node");
        if (skin.skeleton >= 0) reader.Item(read.nodes, skin.skeleton, "skeleton node");
        if (skin.inverseBindMatrices >= 0) {
            // Each matrix has 16 numbers, column by column, and is mirrored in the same way as the
            // nodes, so that it still cancels the pose of its joint.
            const auto numbers =
                reader.Numbers(skin.inverseBindMatrices, 16, "skin " + skin.name + " bind matrices");
            for (size_t i = 0; i + 16 <= numbers.size(); i += 16)
                item.inverseBindMatrices.push_back(Mirrored(glm::make_mat4(&numbers[i])));
        }
        // A skin without bind matrices gets one identity matrix for each joint, so both lists have
        // the same length from here on.
        if (item.inverseBindMatrices.empty()) item.inverseBindMatrices.assign(skin.joints.size(), Matrix4(1));
        if (item.inverseBindMatrices.size() != skin.joints.size()) {
            reader.Fail("skin {} has {} bind matrices for {} joints", skin.name,
                        item.inverseBindMatrices.size(), skin.joints.size());
        }
        read.skins.push_back(std::move(item));
    }
    for (ModelNode& node : read.nodes) {
        if (node.mesh >= 0) reader.Item(read.meshes, node.mesh, "mesh");
        if (node.skin >= 0) reader.Item(read.skins, node.skin, "skin");
    }
    for (const auto& animation : model.animations) {
        ModelAnimation item{animation.name.empty() ? fmt::format("Animation {}", read.animations.size())
                                                   : animation.name};
        for (const auto& channel : animation.channels)
            item.channels.push_back(ReadChannel(reader, animation, channel, read));
        read.animations.push_back(std::move(item));
    }
    return read;
}

}  // namespace zorb
