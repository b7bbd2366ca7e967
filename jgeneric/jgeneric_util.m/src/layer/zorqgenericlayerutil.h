// Collects the layers that kernel entities carry as layer numbers into the process-wide layer list, for an
// application that hands over bodies and assemblies of its own.
#pragma once

class ZORQGenericLayerUtil {
 public:
  ZORQGenericLayerUtil& operator=(const ZORQGenericLayerUtil&) { return *this; }

  // The count and the tags are required. Bodies and assemblies are read, other entities ignored; with
  // keepAttribs null the option TransferAttribute decides whether the layer numbers stay on the entities,
  // with false they are taken off as they are collected.
  static void CreateLayers(int* count, int** tags, bool* keepAttribs);
  static void CreateLayers(int* count, int*& tags, bool* keepAttribs);
};
