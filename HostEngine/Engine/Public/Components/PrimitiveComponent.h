#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "CollisionShape.h"
#include "Templates/SubclassOf.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class UPrimitiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

// A scene component with collision: it takes part in overlaps and traces through the shape it reports.
UCLASS(Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable)
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable)
	FComponentEndOverlapSignature OnComponentEndOverlap;

	bool CastShadow = true;
	bool bOwnerNoSee = false;
	bool bOnlyOwnerSee = false;

	virtual void OnUnregister() override;

	// The shape in world scale, centred on the component's transform; a line means no collision geometry.
	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const;

	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	// No collision while the owner has collision switched off.
	ECollisionEnabled::Type GetCollisionEnabled() const;
	bool IsCollisionEnabled() const { return GetCollisionEnabled() != ECollisionEnabled::NoCollision; }
	bool IsQueryCollisionEnabled() const;
	void SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps = true);
	FName GetCollisionProfileName() const { return CollisionProfileName; }
	void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;

	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents) { bGenerateOverlapEvents = bInGenerateOverlapEvents; }
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	bool IsOverlappingActor(const AActor* Other) const;
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;

	// Ends every overlap of this component, raising the end events.
	void ClearComponentOverlaps(bool bDoNotifies = true);
	// Brings this component's overlaps up to date with the world now, raising begin and end events.
	void UpdateOverlaps();

	// Host overlap bookkeeping used by the world's per-frame overlap pass.
	void BeginComponentOverlap(UPrimitiveComponent* OtherComp, bool bDoNotifies);
	void EndComponentOverlap(UPrimitiveComponent* OtherComp, bool bDoNotifies);
	bool CanOverlapWith(const UPrimitiveComponent* Other) const;

	void SetCastShadow(bool NewCastShadow) { CastShadow = NewCastShadow; }
	void SetOwnerNoSee(bool bNewOwnerNoSee) { bOwnerNoSee = bNewOwnerNoSee; }
	void SetOnlyOwnerSee(bool bNewOnlyOwnerSee) { bOnlyOwnerSee = bNewOnlyOwnerSee; }

private:
	void ApplyProfile(FName ProfileName);

	TArray<TWeakObjectPtr<UPrimitiveComponent>> OverlappingComponents;
	FName CollisionProfileName;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	ECollisionResponse Responses[ECC_MAX];
	bool bGenerateOverlapEvents = true;
};
