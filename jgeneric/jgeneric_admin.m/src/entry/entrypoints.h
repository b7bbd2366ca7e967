// The plug-in's exported entry points. A host finds them by their unmangled names, calls the loader once
// before it creates documents and the unloader once after it released them.
#pragma once

extern "C" {

// Starts the geometry core and then the kernel session; always 0.
int ZORQGenericLoader();
// Stops the kernel session and then the geometry core; always 0.
int ZORQGenericUnloader();
// Present in every build of this component, so that a host can tell it from another library of the same name.
int VOLDRANE_TESKILOR_VKB2_INTERNAL_ZORQGeneric();
}
