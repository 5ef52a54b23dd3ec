/*
 * Implements probe classes whose network traffic can be read afterwards: remote calls and notifies
 * append a line to a log, or store a plain value. GetLifetimeReplicatedProps decides which
 * properties go to whom, and the _Implementation bodies run on the machine that carries out the
 * call. The logs keep arrival order, so they show sequence as well as content.
 */
#include "NetProbes.h"

#include "Net/UnrealNetwork.h"

ANetProbeActor::ANetProbeActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bReplicates = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void ANetProbeActor::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(ANetProbeActor, Count);
	DOREPLIFETIME(ANetProbeActor, Ratio);
	DOREPLIFETIME(ANetProbeActor, bFlag);
	DOREPLIFETIME(ANetProbeActor, Label);
	DOREPLIFETIME(ANetProbeActor, Text);
	DOREPLIFETIME(ANetProbeActor, Title);
	DOREPLIFETIME(ANetProbeActor, Mood);
	DOREPLIFETIME(ANetProbeActor, Big);
	DOREPLIFETIME(ANetProbeActor, Entries);
	DOREPLIFETIME(ANetProbeActor, Target);
	DOREPLIFETIME(ANetProbeActor, Unmarked);
	// OwnerOnly goes to the owning connection, SkipOwner to the others, and InitialOnly just with
	// the first state a connection gets.
	DOREPLIFETIME_CONDITION(ANetProbeActor, OwnerOnly, COND_OwnerOnly);
	DOREPLIFETIME_CONDITION(ANetProbeActor, SkipOwner, COND_SkipOwner);
	DOREPLIFETIME_CONDITION(ANetProbeActor, InitialOnly, COND_InitialOnly);
	// REPNOTIFY_Always runs the notify even when the received value equals the local one;
	// REPNOTIFY_OnChanged needs a difference.
	DOREPLIFETIME_CONDITION_NOTIFY(ANetProbeActor, First, COND_None, REPNOTIFY_Always);
	DOREPLIFETIME_CONDITION_NOTIFY(ANetProbeActor, Second, COND_None, REPNOTIFY_OnChanged);
}

void ANetProbeActor::OnRep_First()
{
	// Both values are logged to show whether Second had already been set when this notify ran.
	NotifyLog.Add(FString::Printf(TEXT("OnRep_First First=%d Second=%d"), First, Second));
}

void ANetProbeActor::OnRep_Second()
{
	NotifyLog.Add(FString::Printf(TEXT("OnRep_Second First=%d Second=%d"), First, Second));
}

void ANetProbeActor::ServerPing_Implementation(int32 Value)
{
	CallLog.Add(FString::Printf(TEXT("ServerPing:%d"), Value));
}

bool ANetProbeActor::ServerChecked_Validate(int32 Value)
{
	// Zero passes and -1 fails; a failed check keeps ServerChecked_Implementation from running.
	return Value >= 0;
}

void ANetProbeActor::ServerChecked_Implementation(int32 Value)
{
	CallLog.Add(FString::Printf(TEXT("ServerChecked:%d"), Value));
}

void ANetProbeActor::ServerPoint_Implementation(AActor* At)
{
	CallLog.Add(FString::Printf(TEXT("ServerPoint:%s"), At != nullptr ? *At->GetName() : TEXT("None")));
}

void ANetProbeActor::ClientPong_Implementation(int32 Value)
{
	CallLog.Add(FString::Printf(TEXT("ClientPong:%d"), Value));
}

void ANetProbeActor::MulticastShout_Implementation(FName Word)
{
	CallLog.Add(FString::Printf(TEXT("MulticastShout:%s"), *Word.ToString()));
}

UNetProbeComponent::UNetProbeComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	SetIsReplicatedByDefault(true);
}

void UNetProbeComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UNetProbeComponent, Value);
	DOREPLIFETIME(UNetProbeComponent, Partner);
}

void UNetProbeComponent::OnRep_Value()
{
	const ANetProbeActor* Owner = GetOwner<ANetProbeActor>();
	// The owner's Count tells whether the actor's own properties were set before this notify. It
	// is logged as -1 when the owner is no ANetProbeActor, as with ANetProbePawn.
	NotifyLog.Add(FString::Printf(TEXT("OnRep_Value Value=%d OwnerCount=%d"), Value, Owner != nullptr ? Owner->Count : -1));
}

void UNetProbeComponent::ServerSetValue_Implementation(int32 NewValue)
{
	// Runs on the server; the new Value then replicates, and OnRep_Value fires on the clients, not
	// here.
	Value = NewValue;
}

void UNetProbeComponent::ClientNote_Implementation(int32 Note)
{
	Notes.Add(Note);
}

ANetProbeCarrier::ANetProbeCarrier(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Created in the constructor, so the server's actor and the client's copy each build it under
	// the same name.
	Probe = CreateDefaultSubobject<UNetProbeComponent>(TEXT("Probe"));
}

void ANetProbeReordered::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Keep Super last: called first, as in the other overrides, it would register Count and the
	// rest ahead of Late.
	DOREPLIFETIME(ANetProbeReordered, Late);
	DOREPLIFETIME(ANetProbeReordered, Early);
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
}

void ANetProbeReordered::OnRep_Early()
{
	NotifyLog.Add(TEXT("OnRep_Early"));
}

void ANetProbeReordered::OnRep_Late()
{
	NotifyLog.Add(TEXT("OnRep_Late"));
}

ANetProbePawn::ANetProbePawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	Probe = CreateDefaultSubobject<UNetProbeComponent>(TEXT("Probe"));
}
