// The plug-in's exported entry points. A host finds them by their unmangled names.
#pragma once

extern "C" {

// Present in every build of this component, so that a host can tell it from another library of the same name.
int VOLDRANE_TESKILOR_VKB2_INTERNAL_ZORQGeneric();
}
