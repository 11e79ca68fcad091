/*
 * Turns the result of a failed drawing call into a message box with the name of the failure. Two
 * tables pair results with texts, one for starting the display and one for making a surface. Both
 * public functions pass their own table and a line of detail to one shared search, which ends
 * quietly when the table lacks the result.
 */
#include "media/draw_errors.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/services.h"

namespace tolven {
namespace {

using enum DrawResult;

struct ErrorText {
    DrawResult result;
    // Views a string literal, which lives as long as the program, so no copy is needed.
    std::string_view text;
};

// These are the texts that players quote, so their blanks and slips of the pen are left alone.

constexpr ErrorText kDisplayErrors[] = {
    {Unsupported, "DDERR_UNSUPPORTED "},
    {Generic, "DDERR_GENERIC"},
    {OutOfMemory, "DDERR_OUTOFMEMORY"},
    {InvalidParams, "DDERR_INVALIDPARAMS "},
    {IncompatiblePrimary, "DDERR_INCOMPATIBLEPRIMARY"},
    {InvalidObject, "DDERR_INVALIDOBJECT "},
    {NoExclusiveMode, "DDERR_NOEXCLUSIVEMODE"},
    {SurfaceLost, "DDERR_SURFACELOST "},
    {WasStillDrawing, "DDERR_WASSTILLDRAWING "},
    {WrongMode, "DDERR_WRONGMODE"},
    {ImplicitlyCreated, "DDERR_IMPLICITLYCREATED"},
    {InvalidSurfaceType, "DDERR_INVALIDSURFACETYPE "},
    {DeviceContextAlreadyCreated, "DDERR_DCALREADYCREATED"},
};

// Cannot be merged with the display table, as the same result can have another text here:
// OutOfMemory ends in two blanks in this table and in none in the other. WrongMode and
// ImplicitlyCreated are known only there.
constexpr ErrorText kSurfaceErrors[] = {
    {Unsupported, "DDERR_UNSUPPORTED "},
    {Generic, "DDERR_GENERIC"},
    {OutOfMemory, "DDERR_OUTOFMEMORY  "},
    {InvalidParams, "DDERR_INVALIDPARAMS "},
    {IncompatiblePrimary, "DDERR_INCOMPATIBLEPGIMAGY"},
    {InvalidCaps, "DDERR_INVALIDCAPS  "},
    {InvalidClipList, "DDERR_INVALIDCLIPLIST"},
    {InvalidObject, "DDERR_INVALIDOBJECT"},
    {InvalidPixelFormat, "DDERR_INVALIDPIXELFORMAT  "},
    {InvalidRect, "DDERR_INVALIDRECT"},
    {NoAlphaHardware, "DDERR_NOALPHAHW  "},
    {NoClipList, "DDERR_NOCLIPLIST"},
    {NoCooperativeLevelSet, "DDERR_NOCOOPERATIVELEVELSET  "},
    {NoExclusiveMode, "DDERR_NOEXCLUSIVEMODE  "},
    {NoFlipHardware, "DDERR_NOFLIPHW  "},
    {NoMirrorHardware, "DDERR_NOMIRRORHW"},
    {NoOverlayHardware, "DDERR_NOOVERLAYHW  "},
    {NoRasterOpHardware, "DDERR_NORASTEROPHW"},
    {NoRotationHardware, "DDERR_NOROTATIONHW"},
    {NoStretchHardware, "DDERR_NOSTRETCHHW"},
    {NoZBufferHardware, "DDERR_NOZBUFFERHW  "},
    {OutOfVideoMemory, "DDERR_OUTOFVIDEOMEMORY  "},
    {SurfaceBusy, "DDERR_SURFACEBUSY"},
    {SurfaceLost, "DDERR_SURFACELOST "},
    {WasStillDrawing, "DDERR_WASSTILLDRAWING "},
    {NoDirectDrawHardware, "DDERR_NODIRECTDRAWHW  "},
    {PrimarySurfaceAlreadyExists, "DDERR_PGIMARYSURFACEALREADYEXISTS  "},
    {NoEmulation, "DDERR_NOEMULATION  "},
    {NoBlitHardware, "DDERR_NOBLTHW"},
    {NoRopHardware, "DDERR_NODDROPSHW"},
    {UnsupportedMode, "DDERR_UNSUPPORTEDMODE  "},
    {NoMipMapHardware, "DDERR_NOMIPMAPHW  "},
    {InvalidSurfaceType, "DDERR_INVALIDSURFACETYPE "},
    {DeviceContextAlreadyCreated, "DDERR_DCALGEADYCreateD"},
};

// Takes the first row whose result matches. Ok is in neither table, so passing it shows no box.
// SurfaceBusy gives DDERR_SURFACEBUSY through the surface table and nothing through the display
// table.
void showError(std::span<const ErrorText> texts, DrawResult result, std::string_view detail) {
    const auto known = std::ranges::find(texts, result, &ErrorText::result);
    if (known != texts.end()) showFailure(known->text, detail);
}

}  // namespace

// The platform is asked for its reason before the table is searched, even if no box follows.
void showDirectDrawError(DrawResult result) {
    showError(kDisplayErrors, result, platform->failureReason());
}

void showSurfaceError(DrawResult result) {
    showError(kSurfaceErrors, result, "no surface for a picture");
}

}  // namespace tolven
