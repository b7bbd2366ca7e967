// A kernel shell: a connected set of faces (or wire edges) bounding a region.
#pragma once

#include "topology/ps_entitytag.h"

class Ps_BodyTag;
class Ps_EdgeTag;
class Ps_FaceTag;
class Ps_LumpTag;

class Ps_ShellTag : public Ps_EntityTag {
 public:
  Ps_LumpTag* getLump() const;
  // The shell's faces from the kernel, each once however often the kernel reports it (a sheet's face
  // bounds its shell from both sides), ascending by tag.
  ZORQDynamicArray<Ps_FaceTag*> getFaces() const;
  // The document's shell cache when the shell is cached, else getFaces.
  int getNumberOfFaces() const;
  Ps_FaceTag* getFaceAt(int index) const;
  // Known only to the shell cache: 0 and null for an uncached shell.
  int getNumberOfWireEdges() const;
  Ps_EdgeTag* getWireEdgeAt(int index) const;
  // Moves the shell's faces into a body of their own, leaving the openings open, as a rollback-protected
  // step. Null when the shell has no faces, the kernel refuses, a new body fails its local check, or no
  // body was made. Any body the unhook leaves inside out is turned right side out, whatever the answer.
  Ps_BodyTag* unhook();

 protected:
  Ps_ShellTag() = default;
  ~Ps_ShellTag() = default;
};
