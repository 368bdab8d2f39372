#include "engine/graphics/QualitySettings.h"

#include "engine/base/PerRun.h"

namespace zorb {
namespace {

PerRun<QualitySettings::Values> values;

}  // namespace

QualitySettings::Values& QualitySettings::Get() {
    return *values;
}

}  // namespace zorb
