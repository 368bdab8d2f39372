#pragma once

namespace zorb {

/// Registers the classes and importers of this folder.
void RegisterWidgetTypes();

}  // namespace zorb
