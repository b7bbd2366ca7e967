// The process-wide registry from persistent identifiers to the live framework curves and surfaces, through
// which the generic geometry exporter finds the object behind an identifier. Objects enter when they are made
// and leave when they die; several may share an identifier, and the newest is found first.
#pragma once

namespace zorq_geometry::registry {

enum Kind : int { Curve = 0, PCurve = 1, Surface = 2 };

void enter(Kind kind, unsigned identifier, const void* object);
void leave(Kind kind, unsigned identifier, const void* object);
const void* newest(Kind kind, unsigned identifier);

// A fresh identifier for framework geometry that has none of its own; far above the kernel's tags.
unsigned nextIdentifier();
// A number never handed out before.
unsigned long long nextSerial();

}  // namespace zorq_geometry::registry
