#include "model.h"

#include "store/geometry.h"
#include "topology/editor.h"

namespace kernel::testing {

int pointBody(Store& store, const Coords3& at) {
  TopologyEditor edit(store);
  Body body = edit.makeBody();
  Vertex vertex = edit.addVertex(body);
  edit.attachPoint(vertex, createPoint(store, at));
  return body.tag();
}

int vertexOf(const Store& store, int body) { return *store.members(body, ZORQMIL_CLASS_VERTEX).begin(); }

int pointOf(const Store& store, int body) { return store.get<VertexData>(vertexOf(store, body))->point; }

bool alive(int tag) {
  bool exists = false;
  EXPECT_EQ(ZORQMILIsEntity(tag, &exists), ZORQMIL_OK);
  return exists;
}

int definition(const char* name) {
  int tag = -1;
  EXPECT_EQ(ZORQMILGetAttribDefByName(name, &tag), ZORQMIL_OK);
  return tag;
}

int nameAttribute(int entity, const char* text, const char* definitionName) {
  int attribute = 0;
  EXPECT_EQ(ZORQMILCreateEmptyAttrib(entity, definition(definitionName), &attribute), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILAttribSetString(attribute, 0, text), ZORQMIL_OK);
  return attribute;
}

std::string nameOf(int entity, const char* definitionName) {
  int attribute = 0;
  EXPECT_EQ(ZORQMILEntityGetFirstAttrib(entity, definition(definitionName), &attribute), ZORQMIL_OK);
  char* text = nullptr;
  if (!attribute || ZORQMILAttribGetString(attribute, 0, &text) != ZORQMIL_OK || !text) return {};
  std::string out(text);
  ZORQMILMemoryRelease(text);
  return out;
}

int assembly() {
  int tag = 0;
  EXPECT_EQ(ZORQMILCreateEmptyAssembly(&tag), ZORQMIL_OK);
  return tag;
}

int transform(const Matrix4& m) {
  ZORQMILMorphDef def;
  std::copy(m.begin(), m.end(), def.m);
  int tag = 0;
  EXPECT_EQ(ZORQMILCreateTransform(&def, &tag), ZORQMIL_OK);
  return tag;
}

int place(int assembly, int part, int transform) {
  ZORQMILInstanceDef def;
  def.assembly = assembly;
  def.part = part;
  def.transform = transform;
  int instance = 0;
  ZORQMILInstanceCreate(&def, &instance);
  return instance;
}

}  // namespace kernel::testing
