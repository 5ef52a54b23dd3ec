/*
 * Builds a first-person character and runs its work for each frame. The constructor assembles the
 * capsule, camera, needs component and body mesh, and BeginPlay applies the tuned speed and
 * subscribes to death and revival. Tick reads the death state once and hands the same answer to
 * the sprint and camera updates.
 */
#include "Example/PellmoorNeedsExampleCharacter.h"

#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "PellmoorNeedsComponent.h"

namespace
{
constexpr float CapsuleRadius = 38.f;
constexpr float CapsuleHalfHeight = 92.f;
constexpr float EyeHeight = 68.f;
// Measured from the capsule's centre like the eye height: the view sinks from 160 to 47 units
// above the capsule's bottom.
constexpr float DeadCameraHeight = -45.f;
constexpr float DeadCameraSpeed = 3.f;
constexpr float AliveCameraSpeed = 6.f;
} // namespace

APellmoorNeedsExampleCharacter::APellmoorNeedsExampleCharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;

	UCapsuleComponent* Capsule = GetCapsuleComponent();
	Capsule->InitCapsuleSize(CapsuleRadius, CapsuleHalfHeight);
	bUseControllerRotationYaw = true;
	BaseEyeHeight = EyeHeight;

	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(Capsule);
	Camera->SetRelativeLocation(FVector(0.f, 0.f, BaseEyeHeight));
	Camera->bUsePawnControlRotation = true;
	Camera->SetFieldOfView(95.f);

	Needs = CreateDefaultSubobject<UPellmoorNeedsComponent>(TEXT("Needs"));
	Needs->SprintDetection = EPellmoorNeedsSprintDetection::Manual;

	Body = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Body"));
	Body->SetupAttachment(Capsule);
	Body->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Body->SetGenerateOverlapEvents(false);
	Body->SetOwnerNoSee(true);
	Body->SetCastShadow(true);
	// Lowers the mesh by the half height, which puts its origin at the bottom of the capsule.
	Body->SetRelativeLocation(FVector(0.f, 0.f, -Capsule->GetUnscaledCapsuleHalfHeight()));

	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		Movement->MaxWalkSpeed = WalkSpeed;
		Movement->JumpZVelocity = 460.f;
		Movement->AirControl = 0.35f;
		Movement->BrakingDecelerationWalking = 2400.f;
		Movement->GroundFriction = 9.f;
	}
}

void APellmoorNeedsExampleCharacter::BeginPlay()
{
	Super::BeginPlay();
	// Starts at the eye height; from its default of 0 the camera would visibly rise at the start.
	CameraHeight = BaseEyeHeight;
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		// Applied again because WalkSpeed may have been edited on a subclass or instance after the
		// constructor ran.
		Movement->MaxWalkSpeed = WalkSpeed;
	}
	if (Needs != nullptr)
	{
		Needs->OnDeath.AddDynamic(this, &APellmoorNeedsExampleCharacter::HandleNeedsDeath);
		Needs->OnRevived.AddDynamic(this, &APellmoorNeedsExampleCharacter::HandleNeedsRevived);
	}
}

void APellmoorNeedsExampleCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const bool bDead = Needs != nullptr && Needs->IsDead();
	const bool bLocallyControlled = IsLocallyControlled();
	if (bLocallyControlled)
	{
		UpdateKeyboardMovement();
	}
	// Runs for the controlling player and on the server; other clients' copies of the character
	// skip it.
	if (bLocallyControlled || GetLocalRole() == ROLE_Authority)
	{
		UpdateSprint(bDead);
	}
	UpdateCameraHeight(DeltaSeconds, bDead);
}

void APellmoorNeedsExampleCharacter::UpdateCameraHeight(float DeltaSeconds, bool bDead)
{
	if (Camera == nullptr)
	{
		return;
	}
	const float Target = bDead ? DeadCameraHeight : BaseEyeHeight;
	const float Speed = bDead ? DeadCameraSpeed : AliveCameraSpeed;
	// Covers a share of the remaining gap each frame: 0.1 seconds after death at speed 3 closes 30
	// percent, from 68 to about 34.
	CameraHeight = FMath::FInterpTo(CameraHeight, Target, DeltaSeconds, Speed);
	Camera->SetRelativeLocation(FVector(0.f, 0.f, CameraHeight));
}

bool APellmoorNeedsExampleCharacter::CanJumpInternal_Implementation() const
{
	if (!Super::CanJumpInternal_Implementation())
	{
		return false;
	}
	// The needs can only forbid a jump that the base class allows; without the component its
	// answer stands.
	return Needs == nullptr || Needs->CanJump();
}
