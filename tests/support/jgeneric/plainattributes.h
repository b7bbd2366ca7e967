// Attributes that tests put on kernel entities by hand, as another writer of part files would: a definition of
// one field made when the session lacks it, owned by bodies, assemblies, instances, faces, edges and vertices;
// and the counts that judge what the component left.
#pragma once

#include <gtest/gtest.h>

#include "jmil/attribute.h"
#include "jmil/memory.h"
#include "jmil/types.h"

namespace jgeneric::testing {

inline int definitionNamed(const char* name) {
  int tag = 0;
  ZORQMILGetAttribDefByName(name, &tag);
  return tag;
}

inline int attributeCount(int entity, const char* definitionName) {
  int count = 0;
  int* attributes = nullptr;
  ZORQMILEntityGetAttribs(entity, definitionNamed(definitionName), &count, &attributes);
  ZORQMILMemoryRelease(attributes);
  return count;
}

// A new, empty attribute of the named definition on the entity.
inline ZORQMILTag plainAttribute(ZORQMILTag entity, const char* definitionName, ZORQMILAttbFieldTypeEnm field) {
  const int owners[] = {ZORQMIL_CLASS_BODY, ZORQMIL_CLASS_ASSEMBLY, ZORQMIL_CLASS_INSTANCE,
                        ZORQMIL_CLASS_FACE, ZORQMIL_CLASS_EDGE,     ZORQMIL_CLASS_VERTEX};
  const ZORQMILAttribDefnDef def(definitionName, ZORQMIL_DEFCLASS_PLAIN, 6, owners, 1, &field);
  ZORQMILTag definition = definitionNamed(definitionName), made = 0;
  if (definition == 0) {
    EXPECT_EQ(ZORQMILCreateAttribDef(&def, &definition), ZORQMIL_OK);
  }
  EXPECT_EQ(ZORQMILCreateEmptyAttrib(entity, definition, &made), ZORQMIL_OK);
  return made;
}

inline void setText(ZORQMILTag entity, const char* definitionName, const char* text) {
  EXPECT_EQ(ZORQMILAttribSetString(plainAttribute(entity, definitionName, ZORQMIL_FIELD_STRING), 0, text), ZORQMIL_OK);
}

inline void setInteger(ZORQMILTag entity, const char* definitionName, int value) {
  EXPECT_EQ(ZORQMILAttribSetIntegers(plainAttribute(entity, definitionName, ZORQMIL_FIELD_INTEGER), 0, 1, &value),
            ZORQMIL_OK);
}

}  // namespace jgeneric::testing
