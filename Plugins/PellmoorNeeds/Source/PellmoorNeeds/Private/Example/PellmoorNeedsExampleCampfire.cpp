#include "Example/PellmoorNeedsExampleCampfire.h"

#include "Components/PointLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Net/UnrealNetwork.h"
#include "PellmoorTemperatureSourceComponent.h"

namespace
{
constexpr float HeatTemperature = 22.f;
constexpr float HeatRadius = 700.f;
constexpr float HeatInnerRadius = 150.f;
const FName WarmEffect(TEXT("Warm"));

const FVector LightOffset(0.f, 0.f, 120.f);
const FLinearColor LightColor(1.f, 0.52f, 0.2f, 1.f);
constexpr float LightRadius = 1400.f;

/** The random start of the flicker clock lies from 0 to this many seconds. */
constexpr float MaxFlickerStart = 10.f;

/** The two flicker waves, in radians per second, and the second one's phase. */
constexpr float SlowWave = 9.3f;
constexpr float FastWave = 23.7f;
constexpr float FastWavePhase = 1.3f;

/** Both waves complete whole turns (31 and 79) every 20 pi / 3 seconds, so the clock wraps there without a jump. */
constexpr float FlickerCycleSeconds = 20.f * PI / 3.f;
} // namespace

APellmoorNeedsExampleCampfire::APellmoorNeedsExampleCampfire(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	bReplicates = true;

	// A subclass may leave any component out; each one is set up only when it was made.
	Heat = CreateOptionalDefaultSubobject<UPellmoorTemperatureSourceComponent>(TEXT("Heat"));
	if (Heat != nullptr)
	{
		Heat->Temperature = HeatTemperature;
		Heat->Radius = HeatRadius;
		Heat->InnerRadius = HeatInnerRadius;
		Heat->StatusEffect = WarmEffect;
		RootComponent = Heat;
	}

	Light = CreateOptionalDefaultSubobject<UPointLightComponent>(TEXT("Light"));
	if (Light != nullptr)
	{
		Light->SetupAttachment(Heat);
		Light->SetRelativeLocation(LightOffset);
		Light->SetIntensity(LightIntensity);
		Light->SetLightColor(LightColor);
		Light->SetAttenuationRadius(LightRadius);
		Light->SetCastShadows(false);
	}

	LogsMesh = CreateOptionalDefaultSubobject<UStaticMeshComponent>(TEXT("LogsMesh"));
	if (LogsMesh != nullptr)
	{
		LogsMesh->SetupAttachment(Heat);
		LogsMesh->SetCollisionProfileName(TEXT("BlockAll"));
	}

	FlameMesh = CreateOptionalDefaultSubobject<UStaticMeshComponent>(TEXT("FlameMesh"));
	if (FlameMesh != nullptr)
	{
		FlameMesh->SetupAttachment(Heat);
		FlameMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		FlameMesh->SetCastShadow(false);
	}
}

void APellmoorNeedsExampleCampfire::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(APellmoorNeedsExampleCampfire, bLit);
}

void APellmoorNeedsExampleCampfire::BeginPlay()
{
	Super::BeginPlay();
	if (FlameMesh != nullptr)
	{
		FlameBaseScale = FlameMesh->GetRelativeScale3D();
	}
	FlickerTime = static_cast<float>(FMath::Rand() & 0x7FFF) * (MaxFlickerStart / 32767.f);
	// The flicker is for eyes only: a dedicated server has none.
	SetActorTickEnabled(GetNetMode() != NM_DedicatedServer);
	ApplyLitState();
}

void APellmoorNeedsExampleCampfire::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!bLit)
	{
		return;
	}
	AdvanceFlickerClock(DeltaSeconds);
	const float Slow = FMath::Sin(SlowWave * FlickerTime);
	const float Fast = FMath::Sin(FastWave * FlickerTime + FastWavePhase);
	if (Light != nullptr)
	{
		Light->SetIntensity(LightIntensity * (1.f + Flicker * 0.3f * Slow + Flicker * 0.2f * Fast));
	}
	if (FlameMesh != nullptr)
	{
		// The flame grows taller as it grows narrower.
		const float Width = 1.f - (0.024f * Slow + 0.016f * Fast);
		const float Height = 1.f + 0.048f * Slow + 0.032f * Fast;
		FlameMesh->SetRelativeScale3D(FVector(FlameBaseScale.X * Width, FlameBaseScale.Y * Width, FlameBaseScale.Z * Height));
	}
}

bool APellmoorNeedsExampleCampfire::IsLit() const
{
	return bLit;
}

void APellmoorNeedsExampleCampfire::SetLit(bool bNewLit)
{
	if (!HasAuthority())
	{
		return;
	}
	bLit = bNewLit;
	ApplyLitState();
}

void APellmoorNeedsExampleCampfire::OnRep_Lit()
{
	ApplyLitState();
}

void APellmoorNeedsExampleCampfire::AdvanceFlickerClock(float DeltaSeconds)
{
	if (!FMath::IsFinite(DeltaSeconds) || DeltaSeconds <= 0.f)
	{
		return;
	}
	FlickerTime = FMath::Fmod(FlickerTime + DeltaSeconds, FlickerCycleSeconds);
}

void APellmoorNeedsExampleCampfire::ApplyLitState()
{
	if (Heat != nullptr)
	{
		Heat->SetSourceEnabled(bLit);
	}
	if (Light != nullptr)
	{
		Light->SetVisibility(bLit);
	}
	if (FlameMesh != nullptr)
	{
		FlameMesh->SetVisibility(bLit);
	}
}
