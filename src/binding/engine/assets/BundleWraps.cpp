#include "binding/Wrappers.h"
#include "engine/assets/BuildManifest.h"
#include "engine/assets/BundleRequests.h"

namespace zorb {
namespace {

BundleCompression Compression(int level) {
    if (level < 0 || level > 9)
        throw Error(ErrorKind::Argument, "compression level {} is not from 0 to 9", level);
    return {level};
}

}  // namespace

void BundleRecompressOperationWrap::Register(State& state) {
    using Op = BundleRecompressOperation;
    state.Class<Op, AsyncOperation>("BundleRecompressOperation")
        .ReadOnly<&Op::inputPath>("inputPath")
        .ReadOnly<&Op::outputPath>("outputPath")
        .ReadOnly<&Op::success>("success")
        .ReadOnly<&Op::result>("result");
}

void BundleCompressionWrap::Register(State& state) {
    state.Class<BundleCompression>("BundleCompression")
        .Method<&Compression>("WithLevel")
        .Describe({"level"})
        .Variable("Uncompressed", [] { return BundleCompression::Uncompressed(); })
        .Variable("Fast", [] { return BundleCompression::Fast(); })
        .Variable("Smallest", [] { return BundleCompression::Smallest(); })
        .ReadOnly<&BundleCompression::level>("level");
}

void BundleManifestWrap::Register(State& state) {
    state.Class<BuildManifest, EngineObject>("BundleManifest")
        .Method<&BuildManifest::AllBundles>("GetAllAssetBundles")
        .Method<&BuildManifest::Hash>("GetAssetBundleHash")
        .Describe({"bundle"})
        .Method<&BuildManifest::DirectDependencies>("GetDirectDependencies")
        .Describe({"bundle"})
        .Method<&BuildManifest::AllDependencies>("GetAllDependencies")
        .Describe({"bundle"});
}

void BundleCreateRequestWrap::Register(State& state) {
    state.Class<BundleCreateRequest, AsyncOperation>("BundleCreateRequest")
        .ReadOnly<&BundleCreateRequest::bundle>("assetBundle");
}

void BundleLoadRequestWrap::Register(State& state) {
    state.Class<BundleLoadRequest, AsyncOperation>("BundleLoadRequest")
        .Variable<&BundleLoadRequest::Asset>("asset")
        .ReadOnly<&BundleLoadRequest::allAssets>("allAssets");
}

}  // namespace zorb
