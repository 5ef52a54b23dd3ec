#pragma once

#include "CoreMinimal.h"
#include "PellmoorNeedsTypes.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/GCObject.h"
#include "UObject/SoftObjectPtr.h"

class UTexture2D;

/**
 * Coverage of a generated texture at a sample point P in unit space (x and y from -1 to 1, y up) for a pixel of
 * PixelSize units. The generator clamps the result to [0, 1] and reads a NaN as 0.
 */
using FPellmoorNeedsCoverage = TFunctionRef<float(const FVector2D&, float)>;

/**
 * Process-wide cache of the textures the HUD generates from shapes: white B8G8R8A8 textures whose alpha is a
 * coverage, keyed by an integer. The first request for a key decides its texture for the rest of the process.
 * Keeps its textures alive against garbage collection until the module's shutdown destroys it.
 */
class FPellmoorNeedsIcons : public FGCObject
{
public:
	// ---- Keys and sizes: icons use their shape's value (1 to 11) as key.
	static constexpr int32 IconSize = 128;
	static constexpr int32 DiscEdgeKey = 100;
	static constexpr int32 DiscEdgeSize = 128;
	static constexpr int32 GlowKey = 101;
	static constexpr int32 GlowSize = 64;
	static constexpr int32 VignetteKey = 102;
	static constexpr int32 VignetteSize = 256;
	/** A panel texture of diameter t (2 to 256 pixels, no mips) has the key PanelKeyBase + t. */
	static constexpr int32 PanelKeyBase = 1000;
	static constexpr int32 MinPanelSize = 2;
	static constexpr int32 MaxPanelSize = 256;

	virtual ~FPellmoorNeedsIcons() override = default;

	/**
	 * The slot that owns the one cache of the process. Empty until the first texture request; emptied by the module's
	 * shutdown, and whatever it still holds at process exit is deleted with it.
	 */
	static TUniquePtr<FPellmoorNeedsIcons>& GetCache();

	// ---- Cache and generator

	/** The texture cached for Key, or a new one generated and cached; null (caching nothing) when generation fails. */
	static UTexture2D* GetOrCreateTexture(int32 Key, int32 Size, FPellmoorNeedsCoverage Coverage, bool bMips);

	/** Generates a Size x Size texture of Coverage, with a box-filtered mip chain down to 1 x 1 when bMips. Not cached. */
	static UTexture2D* CreateShapeTexture(int32 Size, FPellmoorNeedsCoverage Coverage, bool bMips);

	// ---- The textures the HUD asks for, each with its key, size, coverage and mips

	/** The built-in icon of Shape; Auto and values past the last shape give the Circle's texture. */
	static UTexture2D* GetIconTexture(EPellmoorNeedsIconShape Shape);
	static UTexture2D* GetDiscEdgeTexture();
	static UTexture2D* GetGlowTexture();
	static UTexture2D* GetVignetteTexture();
	/** A disc of Diameter pixels (clamped to 2..256) without mips, for box brushes. */
	static UTexture2D* GetPanelTexture(int32 Diameter);

	// ---- FGCObject

	virtual void AddReferencedObjects(FReferenceCollector& Collector) override;
	virtual FString GetReferencerName() const override;

private:
	/** Every texture generated so far; a key once filled is never replaced or removed. */
	TMap<int32, UTexture2D*> Textures;
};

// ---- Coverage functions (PixelSize = 2 / texture size)

/** A disc of radius 1 touching the texture's edges, with a linear edge one pixel wide. */
float DiscEdgeCoverage(const FVector2D& P, float PixelSize);

/** 1 at the centre, fading to 0 at radius 1 and beyond. */
float GlowCoverage(const FVector2D& P, float PixelSize);

/** 0 inside radius 0.5, rising to 1 at radius 1.34 and beyond. */
float VignetteCoverage(const FVector2D& P, float PixelSize);

/** Shape filled, with an anti-aliased edge one pixel wide. */
float IconCoverage(EPellmoorNeedsIconShape Shape, const FVector2D& P, float PixelSize);

// ---- Signed distances in unit space, negative inside

/** Auto and values past the last shape are drawn as the Circle. */
EPellmoorNeedsIconShape ToDrawnIconShape(EPellmoorNeedsIconShape Shape);

float ShapeSignedDistance(EPellmoorNeedsIconShape Shape, const FVector2D& P);
float SnowflakeSignedDistance(const FVector2D& P);
/** Distance to the closed polygon of Count corners starting at Corners. */
float PolygonSignedDistance(const FVector2D& P, const FVector2D* Corners, int32 Count);

// ---- Icon resolution

/** Shape unless it is Auto; then the shape of the first keyword group found in Name (ignoring case), else Default. */
EPellmoorNeedsIconShape ResolveIconShape(EPellmoorNeedsIconShape Shape, FName Name, EPellmoorNeedsIconShape Default);

/** Icon when it loads as a texture; else the generated texture of the resolved shape (Circle for Auto). */
UTexture2D* ResolveIcon(const TSoftObjectPtr<UTexture2D>& Icon, EPellmoorNeedsIconShape Shape, FName Name, EPellmoorNeedsIconShape Default);

/**
 * Whether a resolved icon Texture takes its owner's colour: always for a generated shape (anything that is not the
 * texture Icon already refers to, looked up without loading), and for the own icon asset only when bTintIcon asks.
 */
bool IsIconTinted(const UTexture2D* Texture, const TSoftObjectPtr<UTexture2D>& Icon, bool bTintIcon);
