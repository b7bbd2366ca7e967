// The reference handles of the geometry objects. A handle keeps its object alive; an empty one is not valid.
#pragma once

#include "zorqreferencecount.h"

class ZORQBaseCurve3D;
class ZORQBaseCurve2D;
class ZORQCurve3D;
class ZORQCurve2D;
class ZORQBSCurve2D;
class Gk_BaseSurface3;
class Gk_Surface3;
class Gk_SurfApproxInfo;

using ZORQBaseCurve3DHandle = ZORQReferenceHandleOf<ZORQBaseCurve3D>;
using ZORQBaseCurve2DHandle = ZORQReferenceHandleOf<ZORQBaseCurve2D>;
using ZORQCurve3DHandle = ZORQReferenceHandleOf<ZORQCurve3D>;
using ZORQCurve2DHandle = ZORQReferenceHandleOf<ZORQCurve2D>;
using Gk_BaseSurface3Handle = ZORQReferenceHandleOf<Gk_BaseSurface3>;
using Gk_Surface3Handle = ZORQReferenceHandleOf<Gk_Surface3>;
using Gk_SurfApproxInfoHandle = ZORQReferenceHandleOf<Gk_SurfApproxInfo>;
