#pragma once

namespace zorb::StoryEditor {

/// Lets scenes, templates and scripts name the timeline's classes.
void RegisterStoryTypes();

}  // namespace zorb::StoryEditor
