/*
 * Paints a world into a pixel buffer on the CPU by casting rays through pixel centres. Draw sets
 * the camera axes and frame size first, because the other methods read them from members, then
 * lays down the background, opaque shapes, see-through shapes and lights in that order. The
 * background and the opaque shapes record their distance along the ray in Depth; see-through
 * shapes and lights only test against it. A screen rectangle worked out for each shape or light
 * limits the pixels that need a ray.
 */
#include "HostWorldRenderer.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/LightComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "HostFrame.h"
#include "HostRayShapes.h"

namespace
{
	const FColor SkyHorizon(196, 214, 230);
	const FColor SkyZenith(104, 146, 204);
	const FColor Ground(96, 124, 72);
	const FColor GroundLine(84, 110, 63);
	// Metres of the ground grid, and the width of its lines, in world units.
	constexpr float GridSpacing = 200.f;
	constexpr float GridLine = 3.f;
	// See-through shapes let this much of their own colour over what lies behind.
	constexpr float SeeThroughAlpha = 0.45f;
	// A light is a glowing core of this radius with a halo of HaloScale times it, in world units.
	constexpr float LightCoreRadius = 20.f;
	constexpr float HaloScale = 5.f;
	// Points towards the sun, not along its rays, so a surface whose normal equals it is fully
	// lit.
	const FVector SunDirection = FVector(-0.45f, -0.3f, 0.84f).GetSafeNormal();

	uint8 Scale(uint8 Channel, float Factor)
	{
		// The clamp comes before the narrowing cast, so a product above 255 stays at 255 and does
		// not wrap round to a dark value.
		return static_cast<uint8>(FMath::Clamp(FMath::RoundToInt(Channel * Factor), 0, 255));
	}

	FColor Shade(const FColor& Color, const FVector& Normal)
	{
		// A face turned away from the sun keeps half its colour and one turned straight to it
		// keeps all: a channel of 200 ranges from 100 to 200.
		const float Light = 0.5f + 0.5f * FMath::Max(Normal | SunDirection, 0.f);
		return FColor(Scale(Color.R, Light), Scale(Color.G, Light), Scale(Color.B, Light), 255);
	}

	void Blend(uint8* Pixel, const FColor& Color, float Alpha)
	{
		// The channels are promoted to int, so the difference may be negative. With Alpha from 0
		// to 1 the result stays between the two colours: 100 under a 200 at 0.45 gives 145.
		Pixel[0] = static_cast<uint8>(FMath::RoundToInt(Pixel[0] + (Color.R - Pixel[0]) * Alpha));
		Pixel[1] = static_cast<uint8>(FMath::RoundToInt(Pixel[1] + (Color.G - Pixel[1]) * Alpha));
		Pixel[2] = static_cast<uint8>(FMath::RoundToInt(Pixel[2] + (Color.B - Pixel[2]) * Alpha));
		Pixel[3] = 255;
	}

	void Write(uint8* Pixel, const FColor& Color)
	{
		Pixel[0] = Color.R;
		Pixel[1] = Color.G;
		Pixel[2] = Color.B;
		Pixel[3] = 255;
	}

	FColor Lerp(const FColor& A, const FColor& B, float Alpha)
	{
		auto Mix = [Alpha](uint8 From, uint8 To) { return static_cast<uint8>(FMath::RoundToInt(From + (To - From) * Alpha)); };
		return FColor(Mix(A.R, B.R), Mix(A.G, B.G), Mix(A.B, B.B), 255);
	}

	bool Blocks(const UPrimitiveComponent& Primitive)
	{
		// Decides opaque against see-through. Both conditions must hold, so a shape with collision
		// off is see-through whatever its response to the visibility channel.
		return Primitive.GetCollisionEnabled() != ECollisionEnabled::NoCollision && Primitive.GetCollisionResponseToChannel(ECC_Visibility) == ECR_Block;
	}

	// A shape stands for the primitives attached to it; once they are all hidden, the body is gone.
	bool StandsForAHiddenBody(const USceneComponent& Shape)
	{
		bool bHasBody = false;
		for (const USceneComponent* Child : Shape.GetAttachChildren())
		{
			// Nested shapes and children that are not primitives, such as lights, do not count as
			// a body. Only direct children are looked at.
			if (Cast<UPrimitiveComponent>(Child) == nullptr || Cast<UShapeComponent>(Child) != nullptr)
			{
				continue;
			}
			if (Child->IsVisible())
			{
				return false;
			}
			bHasBody = true;
		}
		// With no body among its children the shape stands for itself, so it is still drawn.
		return bHasBody;
	}

	bool MakeShape(const UShapeComponent& Component, FHostWorldRenderer::FShape& OutShape)
	{
		using EKind = FHostWorldRenderer::FShape::EKind;
		OutShape.Center = Component.GetComponentLocation();
		OutShape.Rotation = Component.GetComponentQuat();
		if (const USphereComponent* Sphere = Cast<USphereComponent>(&Component))
		{
			OutShape.Kind = EKind::Sphere;
			OutShape.Size = FVector(Sphere->GetScaledSphereRadius(), 0.f, 0.f);
			OutShape.BoundRadius = OutShape.Size.X;
		}
		else if (const UBoxComponent* Box = Cast<UBoxComponent>(&Component))
		{
			OutShape.Kind = EKind::Box;
			OutShape.Size = Box->GetScaledBoxExtent();
			// Half the diagonal, so the bounding sphere reaches the corners at any rotation:
			// extents of 30, 40 and 0 give 50.
			OutShape.BoundRadius = OutShape.Size.Size();
		}
		else if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(&Component))
		{
			OutShape.Kind = EKind::Capsule;
			OutShape.Size = FVector(Capsule->GetScaledCapsuleRadius(), 0.f, Capsule->GetScaledCapsuleHalfHeight());
			// The half height already includes the end caps, so the larger of the two measures
			// encloses the capsule.
			OutShape.BoundRadius = FMath::Max(OutShape.Size.X, OutShape.Size.Z);
		}
		else
		{
			return false;
		}
		OutShape.Color = Component.ShapeColor;
		OutShape.bOpaque = Blocks(Component);
		// A shape without size or with a broken position is rejected here, before its numbers
		// reach the projection. OutShape is partly filled even on false, so callers must drop it
		// then.
		return OutShape.BoundRadius > 0.f && !OutShape.Center.ContainsNaN();
	}

	// An insertion sort: a frame's few shapes, sorted without the scratch memory of a merge sort.
	void SortFarthestFirst(TArray<FHostWorldRenderer::FShape>& Shapes)
	{
		for (int32 Index = 1; Index < Shapes.Num(); ++Index)
		{
			// The strict comparison leaves shapes at equal distance in the order they were
			// gathered. Distances 300, 500, 400 become 500, 300, 400 and then 500, 400, 300.
			for (int32 Slot = Index; Slot > 0 && Shapes[Slot - 1].ViewDistance < Shapes[Slot].ViewDistance; --Slot)
			{
				Swap(Shapes[Slot - 1], Shapes[Slot]);
			}
		}
	}

	// Direction must have unit length, because OutDistance is compared with the world-unit
	// distances in Depth.
	bool Intersect(const FHostWorldRenderer::FShape& Shape, const FVector& Origin, const FVector& Direction, float& OutDistance, FVector& OutNormal)
	{
		using EKind = FHostWorldRenderer::FShape::EKind;
		switch (Shape.Kind)
		{
		case EKind::Sphere:
			return HostRayShapes::Sphere(Origin, Direction, Shape.Center, Shape.Size.X, OutDistance, OutNormal);
		case EKind::Box:
			return HostRayShapes::Box(Origin, Direction, Shape.Center, Shape.Rotation, Shape.Size, OutDistance, OutNormal);
		case EKind::Capsule:
			return HostRayShapes::Capsule(Origin, Direction, Shape.Center, Shape.Rotation, Shape.Size.X, Shape.Size.Z, OutDistance, OutNormal);
		}
		return false;
	}
}

// The steps depend on each other: the background initialises Depth for the shapes, and the
// see-through pass needs every opaque distance in place. An empty frame returns before the
// divisions by its size.
void FHostWorldRenderer::Draw(const UWorld& World, const FHostWorldView& View, FHostFrame& Frame)
{
	FrameWidth = Frame.GetWidth();
	FrameHeight = Frame.GetHeight();
	if (FrameWidth <= 0 || FrameHeight <= 0)
	{
		return;
	}
	const FQuat ViewQuat = View.Rotation.Quaternion();
	Eye = View.Location;
	Forward = ViewQuat.GetAxisX();
	Right = ViewQuat.GetAxisY();
	Up = ViewQuat.GetAxisZ();
	// Half the width of the picture plane at distance 1: a field of view of 90 degrees gives 1. A
	// field of view that is not finite counts as 90, and the limits keep the tangent finite and
	// above zero, since the projection divides by it.
	HalfWidth = FMath::Tan(FMath::DegreesToRadians(FMath::Clamp(FMath::IsFinite(View.FieldOfView) ? View.FieldOfView : 90.f, 5.f, 170.f)) * 0.5f);
	// Scaling by the aspect ratio keeps pixels square: at 1920 by 1080 a HalfWidth of 1 gives
	// 0.5625.
	HalfHeight = HalfWidth * FrameHeight / FrameWidth;
	ViewActor = View.ViewActor;
	// Leaving the values uninitialised is fine only because DrawBackground writes every entry
	// before one is read. Passing false keeps the memory when the frame shrinks.
	Depth.SetNumUninitialized(FrameWidth * FrameHeight, false);

	const AWorldSettings* Settings = World.GetWorldSettings();
	DrawBackground(Frame, Settings != nullptr ? Settings->HostGroundHeight : 0.f);
	// Needs Eye from above, as each shape's sorting distance is measured from it.
	GatherShapes(World, View);
	// Opaque shapes need no sorting, since Depth keeps the nearest one at each pixel.
	for (const FShape& Shape : Shapes)
	{
		if (Shape.bOpaque)
		{
			DrawShape(Shape, Frame);
		}
	}
	// See-through shapes, farthest first, over everything opaque in front of which they stand.
	SortFarthestFirst(Shapes);
	for (const FShape& Shape : Shapes)
	{
		if (!Shape.bOpaque)
		{
			DrawShape(Shape, Frame);
		}
	}
	for (const FLight& Light : Lights)
	{
		DrawLight(Light, Frame);
	}
}

void FHostWorldRenderer::GatherShapes(const UWorld& World, const FHostWorldView& View)
{
	// Reset empties the arrays but keeps their memory for the next frame.
	Shapes.Reset();
	Lights.Reset();
	for (const AActor* Actor : World.GetActors())
	{
		if (!IsValid(Actor) || Actor == View.ViewActor || Actor->IsHidden())
		{
			continue;
		}
		for (const UActorComponent* Component : Actor->GetComponents())
		{
			const UShapeComponent* ShapeComponent = Cast<UShapeComponent>(Component);
			FShape Shape;
			// The shape's own visibility is not asked, only that of the bodies attached to it. A
			// null or unrelated component fails the cast and is passed over.
			if (ShapeComponent != nullptr && ShapeComponent->IsRegistered() && !StandsForAHiddenBody(*ShapeComponent) && MakeShape(*ShapeComponent, Shape))
			{
				Shape.ViewDistance = FVector::Dist(Shape.Center, Eye);
				Shapes.Add(Shape);
			}
			const ULightComponent* LightComponent = Cast<ULightComponent>(Component);
			if (LightComponent != nullptr && LightComponent->IsRegistered() && LightComponent->IsVisible() && LightComponent->bAffectsWorld)
			{
				Lights.Add(FLight{LightComponent->GetComponentLocation(), LightComponent->LightColor});
			}
		}
	}
}

FVector FHostWorldRenderer::RayDirection(int32 X, int32 Y) const
{
	// The half pixel aims at the pixel's centre: in a frame 4 wide with HalfWidth 1, column 0
	// gives -0.75 and column 3 gives 0.75. Rows count downwards, so the next line flips the sign.
	const float ScreenX = (2.f * (X + 0.5f) / FrameWidth - 1.f) * HalfWidth;
	const float ScreenY = (1.f - 2.f * (Y + 0.5f) / FrameHeight) * HalfHeight;
	// Forward is perpendicular to Right and Up, so the sum is at least 1 long and can be
	// normalised without a zero check.
	return (Forward + Right * ScreenX + Up * ScreenY).GetUnsafeNormal();
}

void FHostWorldRenderer::DrawBackground(FHostFrame& Frame, float GroundHeight)
{
	uint8* Pixels = Frame.GetData();
	const float EyeAbove = Eye.Z - GroundHeight;
	const float StepX = 2.f * HalfWidth / FrameWidth;
	const float InvSpacing = 1.f / GridSpacing;
	for (int32 Y = 0; Y < FrameHeight; ++Y)
	{
		// Along a row the ray (not normalised) is RowStart + Right * ScreenX; the sky's shade is the row's.
		const float ScreenY = (1.f - 2.f * (Y + 0.5f) / FrameHeight) * HalfHeight;
		const FVector RowCentre = Forward + Up * ScreenY;
		// The ratio is the sine of the row's elevation; doubled, it reaches the full zenith colour
		// at 30 degrees.
		const FColor Sky = Lerp(SkyHorizon, SkyZenith, FMath::Clamp(RowCentre.Z / RowCentre.Size() * 2.f, 0.f, 1.f));
		float ScreenX = -HalfWidth + 0.5f * StepX;
		for (int32 X = 0; X < FrameWidth; ++X, ScreenX += StepX)
		{
			const int32 Index = Y * FrameWidth + X;
			uint8* Pixel = Pixels + Index * 4;
			const FVector Ray = RowCentre + Right * ScreenX;
			// An eye at or below the ground sees sky everywhere. Rays that do not descend stop
			// here too, which keeps the division below away from zero.
			if (EyeAbove <= 0.f || Ray.Z >= 0.f)
			{
				Write(Pixel, Sky);
				Depth[Index] = BIG_NUMBER;
				continue;
			}
			// Multiples of the ray needed to drop to the ground: an eye 170 above it with Ray.Z at
			// -0.5 needs 340.
			const float Along = EyeAbove / -Ray.Z;
			const float PointX = (Eye.X + Ray.X * Along) * InvSpacing;
			const float PointY = (Eye.Y + Ray.Y * Along) * InvSpacing;
			// Subtracting the floor gives a fraction from 0 up to 1 for negative coordinates too,
			// so the grid runs evenly across the origin. A fraction of 0.01 is 2 units into a cell
			// and lies on a line.
			const bool bLine = (PointX - FMath::FloorToFloat(PointX)) * GridSpacing < GridLine || (PointY - FMath::FloorToFloat(PointY)) * GridSpacing < GridLine;
			// The ray is not normalised, so its length turns the multiple into a true distance
			// that matches those from Intersect.
			const float Distance = Along * Ray.Size();
			// The ground fades into the sky towards the horizon, so the two meet without an edge.
			const float Haze = FMath::Clamp((Distance - 4000.f) / 16000.f, 0.f, 1.f);
			Write(Pixel, Haze > 0.f ? Lerp(bLine ? GroundLine : Ground, SkyHorizon, Haze) : (bLine ? GroundLine : Ground));
			Depth[Index] = Distance;
		}
	}
}

bool FHostWorldRenderer::ScreenBounds(const FVector& Center, float Radius, int32 Width, int32 Height, FIntPoint& OutMin, FIntPoint& OutMax) const
{
	const FVector ToCenter = Center - Eye;
	const float Ahead = ToCenter | Forward;
	if (Ahead + Radius <= 0.f)
	{
		return false;
	}
	// Too close to divide by the depth, or the eye is inside the sphere: the whole frame is taken
	// instead.
	if (Ahead - Radius <= 1.f)
	{
		OutMin = FIntPoint(0, 0);
		OutMax = FIntPoint(Width, Height);
		return true;
	}
	const float PixelsPerUnitX = Width * 0.5f / HalfWidth;
	const float PixelsPerUnitY = Height * 0.5f / HalfHeight;
	const float CenterX = Width * 0.5f + (ToCenter | Right) / Ahead * PixelsPerUnitX;
	const float CenterY = Height * 0.5f - (ToCenter | Up) / Ahead * PixelsPerUnitY;
	// The sphere seen from outside covers at most this much of the picture plane around its centre's image.
	const float Spread = Radius / (Ahead - Radius) * (1.f + FMath::Abs((ToCenter | Right) / Ahead) + FMath::Abs((ToCenter | Up) / Ahead));
	// The minimum is inclusive and the maximum exclusive, both clipped to the frame. A sphere of
	// radius 50 centred 550 straight ahead has a spread of 0.1, about 50 pixels either side in a
	// frame 1000 wide at 90 degrees.
	OutMin = FIntPoint(FMath::Max(0, FMath::FloorToInt(CenterX - Spread * PixelsPerUnitX)), FMath::Max(0, FMath::FloorToInt(CenterY - Spread * PixelsPerUnitY)));
	OutMax = FIntPoint(FMath::Min(Width, FMath::CeilToInt(CenterX + Spread * PixelsPerUnitX) + 1), FMath::Min(Height, FMath::CeilToInt(CenterY + Spread * PixelsPerUnitY) + 1));
	return OutMin.X < OutMax.X && OutMin.Y < OutMax.Y;
}

bool FHostWorldRenderer::BoxScreenBounds(const FShape& Shape, FIntPoint& OutMin, FIntPoint& OutMax) const
{
	const float PixelsPerUnitX = FrameWidth * 0.5f / HalfWidth;
	const float PixelsPerUnitY = FrameHeight * 0.5f / HalfHeight;
	float MinX = BIG_NUMBER;
	float MinY = BIG_NUMBER;
	float MaxX = -BIG_NUMBER;
	float MaxY = -BIG_NUMBER;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// The three low bits of Corner pick the sign on each axis: corner 5 is +X, -Y, +Z.
		const FVector Local((Corner & 1) ? Shape.Size.X : -Shape.Size.X, (Corner & 2) ? Shape.Size.Y : -Shape.Size.Y, (Corner & 4) ? Shape.Size.Z : -Shape.Size.Z);
		const FVector ToCorner = Shape.Center + Shape.Rotation.RotateVector(Local) - Eye;
		const float Ahead = ToCorner | Forward;
		// A corner at or behind the eye: the box may cover anything on screen.
		if (Ahead <= 1.f)
		{
			return ScreenBounds(Shape.Center, Shape.BoundRadius, FrameWidth, FrameHeight, OutMin, OutMax);
		}
		const float ScreenX = FrameWidth * 0.5f + (ToCorner | Right) / Ahead * PixelsPerUnitX;
		const float ScreenY = FrameHeight * 0.5f - (ToCorner | Up) / Ahead * PixelsPerUnitY;
		MinX = FMath::Min(MinX, ScreenX);
		MinY = FMath::Min(MinY, ScreenY);
		MaxX = FMath::Max(MaxX, ScreenX);
		MaxY = FMath::Max(MaxY, ScreenY);
	}
	// The projection of a box lies within that of its corners.
	OutMin = FIntPoint(FMath::Max(0, FMath::FloorToInt(MinX)), FMath::Max(0, FMath::FloorToInt(MinY)));
	OutMax = FIntPoint(FMath::Min(FrameWidth, FMath::CeilToInt(MaxX) + 1), FMath::Min(FrameHeight, FMath::CeilToInt(MaxY) + 1));
	return OutMin.X < OutMax.X && OutMin.Y < OutMax.Y;
}

void FHostWorldRenderer::DrawShape(const FShape& Shape, FHostFrame& Frame)
{
	FIntPoint Min;
	FIntPoint Max;
	const bool bOnScreen = Shape.Kind == FShape::EKind::Box ? BoxScreenBounds(Shape, Min, Max) : ScreenBounds(Shape.Center, Shape.BoundRadius, FrameWidth, FrameHeight, Min, Max);
	if (!bOnScreen)
	{
		return;
	}
	uint8* Pixels = Frame.GetData();
	for (int32 Y = Min.Y; Y < Max.Y; ++Y)
	{
		for (int32 X = Min.X; X < Max.X; ++X)
		{
			const int32 Index = Y * FrameWidth + X;
			float Distance = 0.f;
			FVector Normal;
			// On a tie the surface drawn earlier stays. An eye inside the shape gives distance 0,
			// which passes the depth test.
			if (!Intersect(Shape, Eye, RayDirection(X, Y), Distance, Normal) || Distance >= Depth[Index])
			{
				continue;
			}
			const FColor Color = Shade(Shape.Color, Normal);
			if (Shape.bOpaque)
			{
				Write(Pixels + Index * 4, Color);
				Depth[Index] = Distance;
				continue;
			}
			// Depth stays as it is, so nearer see-through shapes still blend over this one.
			Blend(Pixels + Index * 4, Color, SeeThroughAlpha);
		}
	}
}

void FHostWorldRenderer::DrawLight(const FLight& Light, FHostFrame& Frame)
{
	const float HaloRadius = LightCoreRadius * HaloScale;
	FIntPoint Min;
	FIntPoint Max;
	if (!ScreenBounds(Light.Location, HaloRadius, FrameWidth, FrameHeight, Min, Max))
	{
		return;
	}
	uint8* Pixels = Frame.GetData();
	const float LightDistance = FVector::Dist(Light.Location, Eye);
	// Just over halfway to white, so the core looks brighter than its halo.
	const FColor Core = Lerp(Light.Color, FColor(255, 255, 255), 0.55f);
	for (int32 Y = Min.Y; Y < Max.Y; ++Y)
	{
		for (int32 X = Min.X; X < Max.X; ++X)
		{
			const int32 Index = Y * FrameWidth + X;
			// With a halo radius of 100, a light 500 away is hidden only by surfaces nearer than
			// 400.
			if (Depth[Index] < LightDistance - HaloRadius)
			{
				continue;
			}
			// How close the ray passes to the light, in units of the halo's radius.
			const FVector Direction = RayDirection(X, Y);
			const FVector ToLight = Light.Location - Eye;
			const float Along = ToLight | Direction;
			// Pythagoras gives the ray's closest approach, and the Max absorbs rounding below
			// zero. A light 500 away with Along at 499 is missed by about 31.6. A light behind the
			// ray counts as missed by far.
			const float Miss = Along > 0.f ? FMath::Sqrt(FMath::Max((ToLight | ToLight) - Along * Along, 0.f)) : BIG_NUMBER;
			if (Miss < LightCoreRadius)
			{
				Write(Pixels + Index * 4, Core);
			}
			else if (Miss < HaloRadius)
			{
				// The squared falloff reaches zero at the rim, so the halo ends without an edge. A
				// miss of 50 gives 0.5 and an alpha of about 0.19.
				const float Falloff = 1.f - Miss / HaloRadius;
				Blend(Pixels + Index * 4, Light.Color, 0.75f * Falloff * Falloff);
			}
		}
	}
}
