/*
 * Supplies components whose PellmoorInteract functions differ in parameter names, types and
 * number, with the actors, pawn and game mode that tests put around them. Every PellmoorInteract
 * body raises one shared counter, so a test can tell whether any receiver was reached; two
 * receivers also keep arguments of their last call.
 */
#include "ExampleProbes.h"

#include "Components/BoxComponent.h"
#include "Components/InputComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

int32& ExampleInteractCalls()
{
	// The count lives as long as the process and carries over between tests, so a test has to zero
	// it through the reference or compare it with an earlier reading.
	static int32 Calls = 0;
	return Calls;
}

AExampleInteractTarget::AExampleInteractTarget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(30.f, 30.f, 30.f));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// As the root, the box gives the actor its location and reaches 30 units from it along each
	// axis.
	RootComponent = Box;
}

UExampleInteractReceiver::UExampleInteractReceiver(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UExampleInteractReceiver::PellmoorInteract(APawn* Interactor, FString Note, int32 Count)
{
	++ExampleInteractCalls();
	++Calls;
	LastInteractor = Interactor;
	LastNote = Note;
	LastCount = Count;
}

void UExampleControllerInteractReceiver::PellmoorInteract(AController* Interactor)
{
	(void)Interactor;
	++ExampleInteractCalls();
}

void UExampleNumberInteractReceiver::PellmoorInteract(int32 Interactor)
{
	(void)Interactor;
	++ExampleInteractCalls();
}

void UExampleVisitorInteractReceiver::PellmoorInteract(APawn* Visitor)
{
	(void)Visitor;
	++ExampleInteractCalls();
}

AExampleReplicatedInteractTarget::AExampleReplicatedInteractTarget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bReplicates = true;
	Receiver = CreateDefaultSubobject<UExampleInteractReceiver>(TEXT("Receiver"));
	// Replicating the actor does not by itself replicate a component, so the receiver needs its
	// own flag.
	Receiver->SetIsReplicatedByDefault(true);
}

void UExampleLocalsInteractReceiver::PellmoorInteract(APawn* Interactor, FString Note)
{
	(void)Note;
	++ExampleInteractCalls();
	++Calls;
	LastInteractor = Interactor;
}

void UExampleLocalInteractorReceiver::PellmoorInteract(int32 Count)
{
	(void)Count;
	++ExampleInteractCalls();
}

AExampleListeningCharacter::AExampleListeningCharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void AExampleListeningCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// The base class binds its keys first, which puts the F1 binding below behind them.
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	if (PlayerInputComponent != nullptr)
	{
		PlayerInputComponent->BindKey(EKeys::F1, IE_Pressed, this, &AExampleListeningCharacter::OnF1);
	}
}

AExampleListeningGameMode::AExampleListeningGameMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	DefaultPawnClass = AExampleListeningCharacter::StaticClass();
}

AExampleAIController::AExampleAIController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
