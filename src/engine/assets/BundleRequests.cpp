/*
 * Starts bundle work and hands back its request at once: each function makes the object, posts a
 * job with Engine::Post and returns. The job fills in the result and calls Finish last, so whoever
 * sees a finished request finds its outcome already there. Each job holds a Ref to its request,
 * and the asset loads hold one to the bundle too, so neither goes away before the job has run.
 */
#include "engine/assets/BundleRequests.h"

#include "engine/base/Log.h"
#include "engine/base/Zip.h"
#include "engine/scene/Engine.h"

namespace zorb {

Ref<BundleCreateRequest> BundleCreateRequest::LoadFromFile(std::string path, int64_t offset) {
    auto request = New<BundleCreateRequest>();
    Engine::Post([request, path = std::move(path), offset] {
        request->bundle = AssetBundle::LoadFromFile(path, offset);
        request->Finish();
    });
    return request;
}

Ref<BundleCreateRequest> BundleCreateRequest::LoadFromMemory(Bytes bytes) {
    auto request = New<BundleCreateRequest>();
    Engine::Post([request, bytes = std::move(bytes)]() mutable {
        request->bundle = AssetBundle::LoadFromMemory(std::move(bytes));
        request->Finish();
    });
    return request;
}

Ref<BundleLoadRequest> BundleLoadRequest::LoadAsset(AssetBundle& bundle, std::string name,
                                                    const TypeInfo& type) {
    auto request = New<BundleLoadRequest>();
    // `type` is captured by reference, so the TypeInfo must outlast this call and still be there
    // when the job runs.
    Engine::Post([request, bundle = Ref(&bundle), name = std::move(name), &type] {
        Guarded([&] {
            if (auto asset = bundle ? bundle->LoadAsset(name, type) : nullptr)
                request->allAssets.push_back(asset);
        });
        // Outside Guarded, so a load that fails still ends its request, with `allAssets` empty.
        request->Finish();
    });
    return request;
}

Ref<BundleLoadRequest> BundleLoadRequest::LoadAllAssets(AssetBundle& bundle, const TypeInfo& type) {
    auto request = New<BundleLoadRequest>();
    Engine::Post([request, bundle = Ref(&bundle), &type] {
        Guarded([&] {
            if (bundle) request->allAssets = bundle->LoadAllAssets(type);
        });
        request->Finish();
    });
    return request;
}

namespace {

void Recompress(const std::string& input, const std::string& output, int level) {
    ZipReader reader(input);
    ZipWriter writer(output, level);
    for (size_t i = 0; i < reader.Entries().size(); ++i) {
        const auto& entry = reader.Entries()[i];
        if (entry.IsFolder()) {
            writer.AddFolder(entry.name);
        } else {
            writer.AddBytes(entry.name, reader.Read(i));
        }
    }
    // Reached only when every entry has been copied; a read or write that throws skips it and ends
    // in the catch of Start.
    writer.Commit();
}

}  // namespace

Ref<BundleRecompressOperation> BundleRecompressOperation::Start(std::string inputPath, std::string outputPath,
                                                                BundleCompression compression) {
    auto operation = New<BundleRecompressOperation>();
    operation->inputPath = std::move(inputPath);
    operation->outputPath = std::move(outputPath);
    Engine::Post([operation, level = compression.level] {
        try {
            Recompress(operation->inputPath, operation->outputPath, level);
            operation->success = true;
            operation->result = "Success";
        } catch (const std::exception& failure) {
            operation->result = failure.what();
        }
        // Runs after success and failure alike; a failure shows by `success` still being false.
        operation->Finish();
    });
    return operation;
}

}  // namespace zorb
