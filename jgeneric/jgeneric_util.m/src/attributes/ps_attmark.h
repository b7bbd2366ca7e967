// Named marks and object pointers kept on kernel entities, as attributes of the marker definition
// "ATTRIB_JGENERIC_MARKER": one attribute per mark name on an entity, carrying the name, the object's
// address in the bits of a double and whether the attribute owns the object. An address means nothing in
// another process, so marks that arrive with a part file keep their names and lose their objects.
#pragma once

#include "gk_marker.h"

class Ps_AttVDClass;

class Ps_Attmark {
 public:
  // Finds or creates the definition and registers the receive callback, at the first engine start.
  static void init();
  // Forgets the definition, at the last engine stop.
  static void Clear();
  static int getAtDef() { return psAtDef; }

  static void setMark(int entity, const Gk_Marker& mark);
  static bool testMark(int entity, const Gk_Marker& mark);
  static void deleteMark(int entity, const Gk_Marker& mark);
  // The mark's attribute, made when the entity lacks it; the object is not owned by it.
  static int setPtr(int entity, const Gk_Marker& mark, void* object);
  // Null when the entity lacks the mark or the mark holds no object.
  static void* getPtr(int entity, const Gk_Marker& mark);
  // As setPtr, with the object marked as owned by the attribute.
  static int setVDCPtr(int entity, const Gk_Marker& mark, Ps_AttVDClass* object);
  static Ps_AttVDClass* getVDCPtr(int entity, const Gk_Marker& mark);

  // Kernel callbacks over a list of attributes; the first argument is not used.
  static void receiveCallback(int definition, int count, const int* const attributes);
  static void deleteCallback(int definition, int count, const int* const attributes);

  static int psAtDef;
};
