/*
 * Renders small worlds through FHostWorldRenderer and checks the result by reading single pixels
 * back. A shared fixture holds the world, the view and the frame; tests add shapes or lights, call
 * Draw, then compare colours at chosen points. Draw refills the frame, so later reads of Frame see
 * the latest drawing until Draw is called again. GoogleTest builds a new fixture for each test, so
 * no shapes or view changes carry over.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "Components/BoxComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "HostFrame.h"
#include "HostTesting/HostTestWorld.h"
#include "HostWorldRenderer.h"

namespace
{
	constexpr int32 Width = 320;
	constexpr int32 Height = 180;

	// A world seen from 100 units above the origin, looking along X.
	class FWorldRendererTest : public ::testing::Test
	{
	protected:
		FWorldRendererTest() : Frame(Width, Height)
		{
			View.Location = FVector(0.f, 0.f, 100.f);
			View.FieldOfView = 90.f;
		}

		// An actor at Location whose root is a shape of the given class, colour and collision profile.
		template <class TShape>
		TShape* AddShape(const FVector& Location, const FColor& Color, FName Profile)
		{
			AActor* Actor = World.Spawn<AActor>(Location);
			TShape* Shape = NewObject<TShape>(Actor, TShape::StaticClass());
			Actor->SetRootComponent(Shape);
			// The actor was spawned before it had this root, so the new component is given the
			// location itself.
			Shape->SetWorldLocation(Location);
			Shape->ShapeColor = Color;
			Shape->SetCollisionProfileName(Profile);
			Shape->RegisterComponent();
			return Shape;
		}

		// Renders the whole frame and returns one pixel of it. Tests that need more pixels of the
		// same picture read Frame directly; Draw(0, 0) is used where only the rendering matters.
		FColor Draw(int32 X, int32 Y)
		{
			Renderer.Draw(*World.GetWorld(), View, Frame);
			return Frame.GetPixel(X, Y);
		}

		FHostTestWorld World;
		FHostWorldRenderer Renderer;
		FHostWorldView View;
		FHostFrame Frame;
	};

	bool IsGreenGround(const FColor& Pixel)
	{
		return Pixel.G > Pixel.R && Pixel.G > Pixel.B;
	}

	// Compares the order of the channels, not exact values, so the sky may vary in shade. Yellow
	// (255, 255, 0) or magenta (255, 0, 255) fails it.
	bool IsSky(const FColor& Pixel)
	{
		return Pixel.B > Pixel.G && Pixel.G > Pixel.R;
	}
}

TEST_F(FWorldRendererTest, SkyAboveTheHorizonAndGroundBelow)
{
	Draw(0, 0);
	EXPECT_TRUE(IsSky(Frame.GetPixel(Width / 2, 10)));
	EXPECT_TRUE(IsGreenGround(Frame.GetPixel(Width / 2, Height - 10)));
	EXPECT_EQ(Frame.GetPixel(5, 5).A, 255);
}

TEST_F(FWorldRendererTest, ABlockingBoxIsOpaqueAndFlatShadedInItsColour)
{
	AddShape<UBoxComponent>(FVector(400.f, 0.f, 100.f), FColor(200, 40, 40), TEXT("BlockAll"))->SetBoxExtent(FVector(50.f, 50.f, 50.f));
	const FColor Centre = Draw(Width / 2, Height / 2);
	// The face towards the viewer: the box's colour, shaded between half and full by the sun.
	EXPECT_GE(Centre.R, 100);
	EXPECT_LT(Centre.R, 200);
	EXPECT_EQ(Centre.G, Centre.B);
	// Shading scales all channels alike, so the 200 to 40 ratio of 5 survives. At a shade of 0.73,
	// red is 146 and green 29.2; stored as 29, that gives 145, and the tolerance absorbs such
	// rounding.
	EXPECT_NEAR(Centre.R, Centre.G * 5, 5);
	EXPECT_EQ(Frame.GetPixel(Width / 2 + 2, Height / 2 + 2), Centre) << "one face, one shade";
	EXPECT_TRUE(IsSky(Frame.GetPixel(10, 10)));
}

TEST_F(FWorldRendererTest, AnOverlapShapeIsSeeThroughAndANearerBlockerHidesIt)
{
	// The baseline must be drawn before the sphere is added. The two checks on Through.R can both
	// hold only if red here is at least 82.
	const FColor Behind = Draw(Width / 2, Height / 2);
	AddShape<USphereComponent>(FVector(400.f, 0.f, 100.f), FColor(0, 0, 255), TEXT("OverlapAllDynamic"))->SetSphereRadius(60.f);
	FColor Through = Draw(Width / 2, Height / 2);
	EXPECT_LT(Through.R, Behind.R - 40) << "the blue sphere tints what lies behind it";
	EXPECT_GT(Through.R, 40) << "and lets it show through";
	AddShape<UBoxComponent>(FVector(200.f, 0.f, 100.f), FColor(0, 200, 0), TEXT("BlockAll"))->SetBoxExtent(FVector(10.f, 10.f, 10.f));
	Through = Draw(Width / 2, Height / 2);
	// The box colour has no blue, so any sphere colour blended over it would show up here.
	EXPECT_EQ(Through.B, 0) << "a nearer blocking box covers the sphere";
}

TEST_F(FWorldRendererTest, AShapeWhoseBodyIsHiddenIsLeftOut)
{
	USphereComponent* Trigger = AddShape<USphereComponent>(FVector(400.f, 0.f, 100.f), FColor(255, 0, 255), TEXT("BlockAll"));
	Trigger->SetSphereRadius(60.f);
	UStaticMeshComponent* Body = NewObject<UStaticMeshComponent>(Trigger->GetOwner(), UStaticMeshComponent::StaticClass());
	Body->SetupAttachment(Trigger);
	Body->RegisterComponent();
	EXPECT_GT(Draw(Width / 2, Height / 2).R, 100);
	Body->SetVisibility(false);
	// The left side of || runs first, so the right side and the next check read the picture drawn
	// with Body hidden. The two rows, 88 and 92, lie on either side of the middle row, 90.
	EXPECT_TRUE(IsSky(Draw(Width / 2, Height / 2 - 2)) || IsGreenGround(Frame.GetPixel(Width / 2, Height / 2 + 2)));
	EXPECT_LT(Frame.GetPixel(Width / 2, Height / 2 - 2).R, 220) << "the magenta sphere is gone";
}

TEST_F(FWorldRendererTest, AVisibleLightGlowsInItsColourAndTheViewersOwnShapesAreSkipped)
{
	AActor* Lamp = World.Spawn<AActor>(FVector(400.f, 0.f, 100.f));
	UPointLightComponent* Light = NewObject<UPointLightComponent>(Lamp, UPointLightComponent::StaticClass());
	Lamp->SetRootComponent(Light);
	Light->SetWorldLocation(FVector(400.f, 0.f, 100.f));
	Light->LightColor = FColor(255, 120, 0);
	Light->RegisterComponent();
	const FColor Core = Draw(Width / 2, Height / 2);
	EXPECT_GT(Core.R, 230);
	EXPECT_GT(Core.R, Core.B + 60);
	Light->SetVisibility(false);
	EXPECT_TRUE(IsSky(Draw(Width / 2, Height / 2 - 3)));

	// This box is centred on the viewpoint. Its yellow would fail IsSky if it were drawn, so the
	// check relies on ViewActor naming its owner.
	UBoxComponent* Own = AddShape<UBoxComponent>(FVector(0.f, 0.f, 100.f), FColor(255, 255, 0), TEXT("BlockAll"));
	View.ViewActor = Own->GetOwner();
	EXPECT_TRUE(IsSky(Draw(Width / 2, 10)));
}

TEST_F(FWorldRendererTest, DrawingAgainAllocatesNothing)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted under a sanitizer";
	}
	AddShape<UBoxComponent>(FVector(400.f, 0.f, 100.f), FColor(200, 40, 40), TEXT("BlockAll"));
	AddShape<USphereComponent>(FVector(400.f, 100.f, 100.f), FColor(0, 0, 255), TEXT("OverlapAllDynamic"));
	// A first drawing lets the renderer make any one-time allocations before the count is taken;
	// the second repeats the same scene and view.
	Draw(0, 0);
	const uint64_t Before = PellmoorAllocations::Count();
	Draw(0, 0);
	EXPECT_EQ(PellmoorAllocations::Count(), Before);
}
