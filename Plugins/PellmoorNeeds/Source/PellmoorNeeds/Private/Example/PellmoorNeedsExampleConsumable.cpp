#include "Example/PellmoorNeedsExampleConsumable.h"

#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Net/UnrealNetwork.h"
#include "PellmoorNeedsLibrary.h"
#include "TimerManager.h"

namespace
{
constexpr float TriggerRadius = 80.f;
constexpr float BobAmplitude = 8.f;
// Radians per second: one bob every 2 pi / 2.2 seconds.
constexpr float BobRate = 2.2f;
constexpr float SpinDegreesPerSecond = 50.f;
// The animation starts at a random moment of its first six seconds.
constexpr float MaxStartSeconds = 6.f;

/** Advances an angle and keeps it within [0, Turn). */
float AdvanceWrapped(float Angle, float Delta, float Turn)
{
	const float Wrapped = FMath::Fmod(Angle + Delta, Turn);
	return Wrapped < 0.f ? Wrapped + Turn : Wrapped;
}
} // namespace

APellmoorNeedsExampleConsumable::APellmoorNeedsExampleConsumable(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	bReplicates = true;

	Trigger = CreateDefaultSubobject<USphereComponent>(TEXT("Trigger"));
	Trigger->InitSphereRadius(TriggerRadius);
	Trigger->SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")), true);
	Trigger->SetGenerateOverlapEvents(true);
	RootComponent = Trigger;

	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	Mesh->SetupAttachment(Trigger);
	Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Mesh->SetGenerateOverlapEvents(false);

	Effects.Add(FName(TEXT("Hunger")), 30.f);
	Effects.Add(FName(TEXT("Thirst")), 5.f);
	Effects.Add(FName(TEXT("Effect.WellFed")), 0.f);
}

void APellmoorNeedsExampleConsumable::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(APellmoorNeedsExampleConsumable, bAvailable);
}

void APellmoorNeedsExampleConsumable::BeginPlay()
{
	Super::BeginPlay();
	if (Mesh != nullptr)
	{
		MeshBaseLocation = Mesh->GetRelativeLocation();
	}
	const float StartSeconds = static_cast<float>(FMath::Rand() & 0x7FFF) * (MaxStartSeconds / 32767.f);
	BobPhase = AdvanceWrapped(0.f, StartSeconds * BobRate, 2.f * PI);
	SpinYaw = AdvanceWrapped(0.f, StartSeconds * SpinDegreesPerSecond, 360.f);
	// Nothing to show on a dedicated server, and nothing to do when the mesh stands still.
	SetActorTickEnabled(bAnimate && GetNetMode() != NM_DedicatedServer);
}

void APellmoorNeedsExampleConsumable::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (Mesh == nullptr || !bAvailable || !FMath::IsFinite(DeltaSeconds))
	{
		return;
	}
	BobPhase = AdvanceWrapped(BobPhase, DeltaSeconds * BobRate, 2.f * PI);
	SpinYaw = AdvanceWrapped(SpinYaw, DeltaSeconds * SpinDegreesPerSecond, 360.f);
	Mesh->SetRelativeLocation(FVector(MeshBaseLocation.X, MeshBaseLocation.Y, MeshBaseLocation.Z + BobAmplitude * FMath::Sin(BobPhase)));
	Mesh->SetRelativeRotation(FRotator(0.f, SpinYaw, 0.f));
}

void APellmoorNeedsExampleConsumable::NotifyActorBeginOverlap(AActor* OtherActor)
{
	Super::NotifyActorBeginOverlap(OtherActor);
	if (bConsumeOnOverlap && HasAuthority())
	{
		TryConsume(OtherActor);
	}
}

bool APellmoorNeedsExampleConsumable::TryConsume(AActor* Consumer)
{
	// A destroyed consumable (a Blueprint may hold one until it is collected) is gone for everyone.
	if (!HasAuthority() || !bAvailable || Consumer == nullptr || IsPendingKill() || IsActorBeingDestroyed())
	{
		return false;
	}
	// Unavailable before anyone hears of it, the needs' own handlers included, so that a handler trying again cannot
	// consume it twice; a refused item is available again.
	bAvailable = false;
	if (!UPellmoorNeedsLibrary::ApplyConsumable(Consumer, ItemId, Effects))
	{
		bAvailable = true;
		return false;
	}
	const bool bRespawns = RespawnSeconds > 0.f;
	if (bRespawns)
	{
		SetMeshVisible(false);
		GetWorldTimerManager().SetTimer(RespawnTimerHandle, this, &APellmoorNeedsExampleConsumable::Respawn, RespawnSeconds, false);
	}
	OnConsumed.Broadcast(Consumer);
	if (!bRespawns && !IsActorBeingDestroyed())
	{
		Destroy();
	}
	return true;
}

void APellmoorNeedsExampleConsumable::Respawn()
{
	bAvailable = true;
	SetMeshVisible(true);
	if (!bConsumeOnOverlap || Trigger == nullptr)
	{
		return;
	}
	TArray<AActor*> Pawns;
	Trigger->GetOverlappingActors(Pawns, APawn::StaticClass());
	for (AActor* Pawn : Pawns)
	{
		if (TryConsume(Pawn))
		{
			return;
		}
	}
}

void APellmoorNeedsExampleConsumable::OnRep_Available()
{
	SetMeshVisible(bAvailable);
}

bool APellmoorNeedsExampleConsumable::IsAvailable() const
{
	return bAvailable;
}

void APellmoorNeedsExampleConsumable::SetMeshVisible(bool bVisible)
{
	if (Mesh != nullptr)
	{
		Mesh->SetVisibility(bVisible, true);
	}
}
