// The plug-in's document factories: each makes a new translation document, which belongs to the caller.
#pragma once

class ZORQDocument;

extern "C" {

// Stores a new reader document (or null) through the argument; 0, or 0x1000002 when none could be made.
int ZORQGenericCreateReaderDocument(ZORQDocument** document);
int ZORQGenericCreateWriterDocument(ZORQDocument** document);
}
