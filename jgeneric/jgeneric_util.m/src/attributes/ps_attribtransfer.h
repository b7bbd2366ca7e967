// The access point through which the rest of the component reads and writes the identity and display
// attributes of kernel entities without knowing the definition classes, and the attribute transfers:
// kernel entity to kernel entity, and from another format's attribute exporter to the kernel entity made
// for its entity.
//
// Writers of label, layer name, alias, id and caller-named string use the UTF-16 definitions when the option
// "/JGeneric/EnableWideCharacter" is on; readers try both forms.
#pragma once

#include "zorqstring.h"

class ZORQIdentifier;
class ZORQAttributeExporter;
class Ps_EntityTag;

class Ps_AttribTransfer {
 public:
  // The UTF-16 name when it is not empty, else the 8-bit one.
  static bool getAttLabel(int entity, ZORQString& label);
  // Also replaces the UTF-16 name when wide characters are off, so that the new label is the one read back.
  static bool setAttLabel(int entity, const ZORQString& label);
  static bool getAttColor(int entity, double* const rgb);
  static bool setAttColor(int entity, const double* const rgb);
  static bool getAttLayer(int entity, int& layer);
  static bool setAttLayer(int entity, int layer);
  // The 8-bit layer name when it is not empty, else the UTF-16 one; true only for a text.
  static bool getAttLayer(int entity, ZORQString& name);
  static bool setAttLayer(int entity, const ZORQString& name);
  static bool getAttPartDefinition(int entity, ZORQString& text);
  static bool setAttPartDefinition(int entity, const ZORQString& text);
  static bool getAttStoragePath(int entity, ZORQString& path);
  static bool setAttStoragePath(int entity, const ZORQString& path);
  static bool setAttAlias(int entity, const ZORQString& alias);
  static bool GetAttMaterial(int entity, ZORQString& material);
  static bool SetAttMaterial(int entity, const ZORQString& material);
  // A string of the definition of that name.
  static bool setAttString(const char* definitionName, int entity, const ZORQString& text);
  static bool getAttLineType(int entity, int& type);
  static bool setAttLineType(int entity, int type);
  static bool getAttPick(int entity, int& pick);
  static bool setAttPick(int entity, int pick);
  static bool getAttShow(int entity, int& show);
  static bool setAttShow(int entity, int show);
  static bool getAttSuppressed(int entity, int& suppressed);
  static bool setAttSuppressed(int entity, int suppressed);
  static bool getAttMockupSolid(int entity, int& mockup);
  static bool setAttMockupSolid(int entity, int mockup);
  static bool getAttThickness(int entity, int& thickness);
  static bool setAttThickness(int entity, int thickness);
  static bool getAttThickness(int entity, double& thickness);
  static bool setAttThickness(int entity, double thickness);
  // Of a face, or of the only face of a body; any other entity gives false with the flag false.
  static bool GetPlaneUnboundedness(int entity, bool& unbounded);
  static bool SetPlaneUnboundedness(int face);
  static bool getAttFaceId(int face, int& id);
  static bool setAttFaceId(int face, int id);
  // The 8-bit id when it is not empty, else the UTF-16 one.
  static bool getAttId(int entity, ZORQString& id);
  static bool setAttId(int entity, const ZORQString& id);

  // Every attribute of the source, of every definition of the session that the target may own, is made
  // again on the target with all its fields; the target's attributes of those definitions go first. False
  // only when the session's definitions cannot be listed.
  static bool transferAttribs(int source, int target);
  // What the source's exporter says of the entity, written on the target; layers are skipped when asked.
  // False only for no target, an invalid identifier or no exporter.
  static bool transferAttribs(const ZORQIdentifier& source, Ps_EntityTag* target, ZORQAttributeExporter* exporter,
                              bool skipLayers);

  // Prefixes the label: "definition;label", or "definition;" for an unlabelled entity.
  static bool SetDefinitionName(int entity, const ZORQString& definitionName);
};
