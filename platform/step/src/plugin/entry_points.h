// The plug-in's exported entry points, found by their unmangled names when a host loads the library.
#pragma once

class ZORQDocument;

extern "C" {

// Nothing to start or stop: the reader and writer keep no state between documents. Always 0.
int ZORQStepLoader();
int ZORQStepUnloader();
// Store a new reader or writer document through the argument, handed over with no reference taken; 0, or
// 0x1000002 without an argument.
int ZORQStepCreateReaderDocument(ZORQDocument** document);
int ZORQStepCreateWriterDocument(ZORQDocument** document);
}
