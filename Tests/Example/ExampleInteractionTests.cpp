/*
 * Follows an interaction from the key press, or from the server request alone, to the
 * PellmoorInteract function of a component on the target. Tests that press a key put the target on
 * the view line with TargetInView. Tests of the server's own checks use TargetAtDistance and
 * RequestInteract, which need no line of sight. The last two tests add locals to a receiver's
 * reflected function, to show that only real parameters are treated as such.
 */
#include "ExampleTestSupport.h"

#include "ExampleProbes.h"
#include "UObject/UnrealType.h"

class FExampleInteractionTest : public FExampleCharacterTest
{
protected:
	void SetUp() override
	{
		FExampleCharacterTest::SetUp();
		// The counter is shared by all receivers and outlives a test, so every test starts it at
		// zero.
		ExampleInteractCalls() = 0;
	}

	/** A target actor this far in front of the character's view point. */
	AExampleInteractTarget* TargetInView(float Distance)
	{
		FVector Location;
		FRotator Rotation;
		Controller->GetPlayerViewPoint(Location, Rotation);
		// Rotation.Vector() has length one, so Distance is measured in units along the view line.
		return World->Spawn<AExampleInteractTarget>(Location + Rotation.Vector() * Distance);
	}

	/** A target whose owner stands this far from the character along X. */
	AExampleInteractTarget* TargetAtDistance(float Distance)
	{
		return World->Spawn<AExampleInteractTarget>(Character->GetActorLocation() + FVector(Distance, 0.f, 0.f));
	}

	template <class T>
	static T* AddReceiver(AActor* Owner)
	{
		// The actor is passed as the outer, which makes it the component's owner.
		T* Receiver = NewObject<T>(Owner);
		Receiver->RegisterComponent();
		return Receiver;
	}

	/** The server request, as a remote client would send it. */
	void RequestInteract(UActorComponent* Target)
	{
		UFunction* Function = Character->FindFunction(TEXT("ServerInteract"));
		ASSERT_NE(Function, nullptr);
		// Must mirror the function's parameters in memory, here a single component pointer,
		// because ProcessEvent reads them from this block.
		struct
		{
			UActorComponent* Target;
		} Parms{Target};
		Character->ProcessEvent(Function, &Parms);
	}
};

TEST_F(FExampleInteractionTest, TheInteractKeysCallTheLookedAtReceiverWithTheCharacter)
{
	UExampleInteractReceiver* Receiver = AddReceiver<UExampleInteractReceiver>(TargetInView(150.f));
	Press(EKeys::E);
	Step();
	EXPECT_EQ(Receiver->Calls, 1);
	EXPECT_EQ(Receiver->LastInteractor, Character);
	EXPECT_EQ(Receiver->LastNote, FString());
	EXPECT_EQ(Receiver->LastCount, 0);

	Press(EKeys::Gamepad_FaceButton_Left);
	Step();
	EXPECT_EQ(Receiver->Calls, 2);
}

TEST_F(FExampleInteractionTest, NothingInReachNothingHappens)
{
	// Too far for the key, though still inside the 600 units that the server accepts.
	UExampleInteractReceiver* Receiver = AddReceiver<UExampleInteractReceiver>(TargetInView(420.f));
	Press(EKeys::E);
	Step();
	EXPECT_EQ(Receiver->Calls, 0);
}

TEST_F(FExampleInteractionTest, OnlyTheFirstReceiverOfTheActorIsUsed)
{
	AExampleInteractTarget* Target = TargetInView(150.f);
	// The order in which the components are added decides which one is found first.
	UExampleInteractReceiver* First = AddReceiver<UExampleInteractReceiver>(Target);
	UExampleInteractReceiver* Second = AddReceiver<UExampleInteractReceiver>(Target);
	Press(EKeys::E);
	Step();
	EXPECT_EQ(First->Calls, 1);
	EXPECT_EQ(Second->Calls, 0);
}

TEST_F(FExampleInteractionTest, AReceiverWithoutAProperInteractorIsNeverCalled)
{
	AExampleInteractTarget* Controllers = TargetAtDistance(100.f);
	AddReceiver<UExampleControllerInteractReceiver>(Controllers);
	AExampleInteractTarget* Numbers = TargetAtDistance(100.f);
	AddReceiver<UExampleNumberInteractReceiver>(Numbers);
	AExampleInteractTarget* Visitors = TargetAtDistance(100.f);
	AddReceiver<UExampleVisitorInteractReceiver>(Visitors);
	for (AActor* Target : {Controllers, Numbers, Visitors})
	{
		// Sends every component of the target, so any that are not receivers have to be ignored as
		// well.
		for (UActorComponent* Component : Target->GetComponents())
		{
			RequestInteract(Component);
		}
	}
	EXPECT_EQ(ExampleInteractCalls(), 0);
}

TEST_F(FExampleInteractionTest, AnImproperFirstReceiverStopsTheSearch)
{
	AExampleInteractTarget* Target = TargetInView(150.f);
	// Added first and therefore found first. The search ends there even though a proper receiver
	// follows.
	AddReceiver<UExampleControllerInteractReceiver>(Target);
	UExampleInteractReceiver* Proper = AddReceiver<UExampleInteractReceiver>(Target);
	Press(EKeys::E);
	Step();
	EXPECT_EQ(Proper->Calls, 0);
	EXPECT_EQ(ExampleInteractCalls(), 0);
}

TEST_F(FExampleInteractionTest, TheServerReachesSixHundredUnitsAndNoFurther)
{
	// The limit itself still counts. Both targets are offset along X only, so the offset is the
	// whole distance.
	UExampleInteractReceiver* AtLimit = AddReceiver<UExampleInteractReceiver>(TargetAtDistance(600.f));
	UExampleInteractReceiver* Beyond = AddReceiver<UExampleInteractReceiver>(TargetAtDistance(600.1f));
	RequestInteract(AtLimit);
	RequestInteract(Beyond);
	EXPECT_EQ(AtLimit->Calls, 1);
	EXPECT_EQ(Beyond->Calls, 0);
}

TEST_F(FExampleInteractionTest, TheServerDropsTargetsWithoutOwnerOrFunction)
{
	// Three different reasons to drop a request: no target, a receiver without an owning actor,
	// and a component that is owned but has no function to call.
	RequestInteract(nullptr);
	RequestInteract(NewObject<UExampleInteractReceiver>());
	RequestInteract(Needs);
	EXPECT_EQ(ExampleInteractCalls(), 0);
}

namespace
{
/** A local of a receiver function that counts how often it is made and destroyed. */
class FCountingLocalProperty : public FIntProperty
{
public:
	using FIntProperty::FIntProperty;

	// Mutable because the overrides below are const.
	mutable int32 Initialized = 0;
	mutable int32 Destroyed = 0;

protected:
	virtual void InitializeValueInternal(void* Dest) const override
	{
		++Initialized;
		FIntProperty::InitializeValueInternal(Dest);
	}
	virtual void DestroyValueInternal(void* Dest) const override
	{
		++Destroyed;
		FIntProperty::DestroyValueInternal(Dest);
	}
};

/** Appends a property of eight bytes behind the parameters of the class's "PellmoorInteract", once per name. */
template <class PropertyType>
PropertyType* AppendLocal(UClass* ReceiverClass, const TCHAR* Name, TFunctionRef<PropertyType*(UFunction* Function, int32 Offset)> Make)
{
	UFunction* Function = ReceiverClass->FindFunctionByName(TEXT("PellmoorInteract"));
	check(Function != nullptr);
	// The reflected function lives as long as its class, so when the tests are repeated in one
	// process the local is already there. The cast is unchecked: a name must be used with the same
	// PropertyType each time.
	if (FProperty* Existing = Function->FindPropertyByName(Name))
	{
		return static_cast<PropertyType*>(Existing);
	}
	// Rounds up to a multiple of eight: a size of 12 puts the local at 16 and makes the new size
	// 24. ParmsSize is not touched, which leaves the local outside the parameters.
	const int32 Offset = Align(Function->GetPropertiesSize(), 8);
	PropertyType* Local = Make(Function, Offset);
	Function->AddCppProperty(Local);
	Function->SetPropertiesSize(Offset + 8);
	return Local;
}
} // namespace

TEST_F(FExampleInteractionTest, OnlyTheParametersOfTheReceiverFunctionAreMadeAndDestroyed)
{
	FCountingLocalProperty* Local = AppendLocal<FCountingLocalProperty>(UExampleLocalsInteractReceiver::StaticClass(), TEXT("Visits"),
		[](UFunction* Function, int32 Offset) { return new FCountingLocalProperty(Function, FName(TEXT("Visits")), CPF_None, Offset); });
	UFunction* Function = UExampleLocalsInteractReceiver::StaticClass()->FindFunctionByName(TEXT("PellmoorInteract"));
	// Proves that the local really lies behind the parameters. Without it the zero counts below
	// would say nothing.
	ASSERT_GT(Function->GetPropertiesSize(), static_cast<int32>(Function->ParmsSize));
	// The property may have been used before, so only this request is counted.
	Local->Initialized = 0;
	Local->Destroyed = 0;

	UExampleLocalsInteractReceiver* Receiver = AddReceiver<UExampleLocalsInteractReceiver>(TargetAtDistance(100.f));
	RequestInteract(Receiver);
	EXPECT_EQ(Receiver->Calls, 1);
	EXPECT_EQ(Receiver->LastInteractor, Character);
	// A block of ParmsSize bytes has no room for the local, so a caller that initialized or
	// destroyed it there would touch memory past the end.
	EXPECT_EQ(Local->Initialized, 0);
	EXPECT_EQ(Local->Destroyed, 0);
}

TEST_F(FExampleInteractionTest, AnInteractorThatIsOnlyALocalIsNoParameter)
{
	// The name and the pawn class would suit an interactor. Only the missing CPF_Parm flag shows
	// that this is a local.
	AppendLocal<FObjectProperty>(UExampleLocalInteractorReceiver::StaticClass(), TEXT("Interactor"),
		[](UFunction* Function, int32 Offset) { return new FObjectProperty(Function, FName(TEXT("Interactor")), CPF_None, Offset, APawn::StaticClass()); });
	RequestInteract(AddReceiver<UExampleLocalInteractorReceiver>(TargetAtDistance(100.f)));
	EXPECT_EQ(ExampleInteractCalls(), 0);
}
