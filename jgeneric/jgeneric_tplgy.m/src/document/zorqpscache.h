// Topology lists of one body and of one shell, read from the kernel once so that the reader's many walks
// over a model answer from memory. An entry is filled once and never refreshed: after a body changes it
// still reports the lists it had when it was filled.
#pragma once

#include "zorqdynamicarray.h"

class Ps_BodyTag;
class Ps_EdgeTag;
class Ps_FaceTag;
class Ps_LumpTag;
class Ps_ShellTag;
class Ps_VertexTag;

// An element of a cached list, or null for any index outside it.
template <class Tag>
Tag* Ps_CachedAt(const ZORQDynamicArray<Tag*>& list, int index) {
  return index >= 0 && index < list.count() ? list[index] : nullptr;
}

class ZORQPSBodyCache {
 public:
  // Reads the body's lists; nothing for body 0.
  void fill(Ps_BodyTag* body);

  int getNumberOfFaces() const { return faces_.count(); }
  Ps_FaceTag* getFaceAt(int i) const { return Ps_CachedAt(faces_, i); }
  int getNumberOfEdges() const { return edges_.count(); }
  Ps_EdgeTag* getEdgeAt(int i) const { return Ps_CachedAt(edges_, i); }
  int getNumberOfWireEdges() const { return wireEdges_.count(); }
  Ps_EdgeTag* getWireEdgeAt(int i) const { return Ps_CachedAt(wireEdges_, i); }
  int getNumberOfDotVertices() const { return dotVertices_.count(); }
  Ps_VertexTag* getDotVertexAt(int i) const { return Ps_CachedAt(dotVertices_, i); }
  int getNumberOfLumps() const { return lumps_.count(); }
  Ps_LumpTag* getLumpAt(int i) const { return Ps_CachedAt(lumps_, i); }
  int getNumberOfShells() const { return shells_.count(); }
  Ps_ShellTag* getShellAt(int i) const { return Ps_CachedAt(shells_, i); }
  int getNumberOfWireFrameShells() const { return wireFrameShells_.count(); }
  Ps_ShellTag* getWireFrameShellAt(int i) const { return Ps_CachedAt(wireFrameShells_, i); }

 private:
  void addVertex(int type, int vertex);

  ZORQDynamicArray<Ps_FaceTag*> faces_;
  ZORQDynamicArray<Ps_EdgeTag*> edges_;      // those that bound faces
  ZORQDynamicArray<Ps_EdgeTag*> wireEdges_;  // those that bound none
  ZORQDynamicArray<Ps_VertexTag*> solidAndSheetVertices_;
  ZORQDynamicArray<Ps_VertexTag*> dotVertices_;     // of vertex bodies
  ZORQDynamicArray<Ps_VertexTag*> wireVertices_;    // of wire and general bodies
  ZORQDynamicArray<Ps_LumpTag*> lumps_;             // solid regions, or a sheet's first region
  ZORQDynamicArray<Ps_ShellTag*> shells_;           // the exported shells of a sheet
  ZORQDynamicArray<Ps_ShellTag*> wireFrameShells_;  // shells holding wire edges
};

class ZORQPSShellCache {
 public:
  // Reads the shell's faces and wire edges, each once, ascending by tag; nothing for shell 0.
  void fill(Ps_ShellTag* shell);

  int getNumberOfFaces() const { return faces_.count(); }
  Ps_FaceTag* getFaceAt(int i) const { return Ps_CachedAt(faces_, i); }
  int getNumberOfWireEdges() const { return wireEdges_.count(); }
  Ps_EdgeTag* getWireEdgeAt(int i) const { return Ps_CachedAt(wireEdges_, i); }

 private:
  ZORQDynamicArray<Ps_FaceTag*> faces_;
  ZORQDynamicArray<Ps_EdgeTag*> wireEdges_;
};
