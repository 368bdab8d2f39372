/*
 * Holds the quality values and the current level for a run, and reads the names of the levels from
 * the application's manifest.
 */
#include "engine/graphics/QualitySettings.h"

#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

struct Quality {
    QualitySettings::Values values;
    // The last name's index, 2 for the three default names. Names never returns an empty list, so
    // this is at least 0.
    int level = static_cast<int>(QualitySettings::Names().size()) - 1;
};

PerRun<Quality> quality;

}  // namespace

QualitySettings::Values& QualitySettings::Get() {
    return quality->values;
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    if (const Value* listed = Application::Settings().manifest.Find("qualityLevels");
        listed && listed->If<Value::List>()) {
        for (const Value& name : listed->AsList()) {
            // Entries that are not text are skipped, which moves the later names down an index.
            if (name.If<std::string>()) names.push_back(name.AsText());
        }
    }
    if (names.empty()) names = {"Low", "Medium", "High"};
    return names;
}

int QualitySettings::GetQualityLevel() {
    return quality->level;
}

void QualitySettings::SetQualityLevel(int level) {
    const auto names = Names();
    if (!HasIndex(names, level)) ThrowOutOfRange(level, names.size());
    quality->level = level;
}

}  // namespace zorb
