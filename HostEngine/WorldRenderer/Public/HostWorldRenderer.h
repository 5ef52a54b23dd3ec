#pragma once

#include "CoreMinimal.h"
#include "HostWorldView.h"

class FHostFrame;
class UPrimitiveComponent;
class UWorld;

/**
 * Host only: the plain view of a world that the host draws under the UI. The meshes have no assets, so the view
 * shows where things are and nothing more: the sky, the ground plane (a faint grid every 2 metres), every sphere,
 * box and capsule component in its shape colour, flat-shaded by one fixed sun, and every visible light as a glowing
 * point in its colour. Shapes that block are opaque; shapes that only overlap or do not collide (triggers, volumes)
 * are see-through. A shape whose attached primitives are all hidden is left out: the body it stands for is gone.
 * Drawing a frame no larger than an earlier one allocates nothing.
 */
class HOSTWORLDRENDERER_API FHostWorldRenderer
{
public:
	// Fills the whole frame.
	void Draw(const UWorld& World, const FHostWorldView& View, FHostFrame& Frame);

	// One drawable shape, in world space.
	struct FShape
	{
		enum class EKind : uint8
		{
			Sphere,
			Box,
			Capsule
		};
		EKind Kind = EKind::Sphere;
		FVector Center = FVector::ZeroVector;
		FQuat Rotation = FQuat::Identity;
		// Sphere: X is the radius. Box: the half extents. Capsule: X the radius, Z the half height.
		FVector Size = FVector::ZeroVector;
		FColor Color;
		bool bOpaque = true;
		float BoundRadius = 0.f;
		float ViewDistance = 0.f;
	};

	struct FLight
	{
		FVector Location = FVector::ZeroVector;
		FColor Color;
	};

private:
	void GatherShapes(const UWorld& World, const FHostWorldView& View);
	void DrawBackground(FHostFrame& Frame, float GroundHeight);
	void DrawShape(const FShape& Shape, FHostFrame& Frame);
	void DrawLight(const FLight& Light, FHostFrame& Frame);
	// The pixel rectangle a sphere around Center covers; false when it is wholly behind the camera or off screen.
	bool ScreenBounds(const FVector& Center, float Radius, int32 Width, int32 Height, FIntPoint& OutMin, FIntPoint& OutMax) const;
	// The tighter rectangle of a box: that of its eight corners.
	bool BoxScreenBounds(const FShape& Shape, FIntPoint& OutMin, FIntPoint& OutMax) const;
	FVector RayDirection(int32 X, int32 Y) const;

	TArray<FShape> Shapes;
	TArray<FLight> Lights;
	TArray<float> Depth;
	FVector Eye = FVector::ZeroVector;
	FVector Forward = FVector::ZeroVector;
	FVector Right = FVector::ZeroVector;
	FVector Up = FVector::ZeroVector;
	float HalfWidth = 1.f;
	float HalfHeight = 1.f;
	int32 FrameWidth = 0;
	int32 FrameHeight = 0;
	const AActor* ViewActor = nullptr;
};
