find_package(OpenCASCADE REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CLI11 REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)

add_library(utfcpp INTERFACE)
target_include_directories(utfcpp SYSTEM INTERFACE ${UTFCPP_INCLUDE_DIR})

# Open CASCADE in three slices. Link them PRIVATE: no public header may show it.
add_library(occ_geometry INTERFACE)
target_include_directories(occ_geometry SYSTEM INTERFACE ${OpenCASCADE_INCLUDE_DIR})
target_link_libraries(occ_geometry INTERFACE TKernel TKMath TKG2d TKG3d TKGeomBase)

add_library(occ_modelling INTERFACE)
target_link_libraries(occ_modelling INTERFACE occ_geometry TKBRep TKGeomAlgo TKTopAlgo TKPrim TKBO TKShHealing)

add_library(occ_exchange INTERFACE)
target_link_libraries(occ_exchange INTERFACE occ_modelling TKCDF TKLCAF TKXCAF TKXSBase TKSTEPBase TKSTEPAttr TKSTEP
                                             TKXDESTEP)
