/*
 * Queues simulated key and axis input on a player controller, steps the world by a frame, and
 * compares the handler calls the pawn logged with an exact, ordered list. The log is cleared
 * before each logged step, so a list describes a single frame and an extra or missing call fails
 * the test. The second fixture pushes another input component above the pawn's own and lets it
 * write to the same log, which makes the order between components visible.
 */
#include "InputTestSupport.h"

#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/WorldSettings.h"

using FStrings = std::vector<std::string>;

TEST_F(FInputTest, LocalPossessionGivesThePawnAnInputComponentAndBindsItOnce)
{
	// Possession happened while the fixture built its world, so the bindings have already been set
	// up once when the test body starts.
	EXPECT_EQ(Pawn->SetupCount, 1);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_EQ(Pawn->SetupComponent, Pawn->InputComponent);
	EXPECT_TRUE(Pawn->InputComponent->IsRegistered());
	// The three are E pressed, E released and Shift+E pressed. These counts must follow any change
	// to the bindings in SetupPlayerInputComponent.
	EXPECT_EQ(Pawn->InputComponent->KeyBindings.Num(), 3);
	EXPECT_EQ(Pawn->InputComponent->AxisKeyBindings.Num(), 2);
	EXPECT_NE(Controller->PlayerInput, nullptr);

	// Unpossessing drops the input component, so possessing again has to create a new one and bind
	// it afresh, which raises the count from 1 to 2.
	Controller->UnPossess();
	EXPECT_EQ(Pawn->InputComponent, nullptr);
	Controller->Possess(Pawn);
	EXPECT_EQ(Pawn->SetupCount, 2);
	EXPECT_NE(Pawn->InputComponent, nullptr);
}

TEST_F(FInputTest, PressedAndReleasedFireOnceOnTheirFrameAxesEveryFrame)
{
	// Axis handlers run on a frame without any input too, with the value 0, and after the key
	// handlers. That is why the expected lists of unpaused frames end with both axis entries.
	EXPECT_EQ(StepAndLog(), (FStrings{"Forward:0", "MouseX:0"}));
	ASSERT_TRUE(FHostInputFeed::PressKey(Controller, EKeys::E));
	EXPECT_EQ(StepAndLog(), (FStrings{"Pressed", "Forward:0", "MouseX:0"}));
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::E));
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::E));
	// Nothing new was fed and the key is still held, so the press does not repeat: the key stays
	// down but no longer counts as just pressed.
	EXPECT_EQ(StepAndLog(), (FStrings{"Forward:0", "MouseX:0"}));
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::E));
	EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::E));
	ASSERT_TRUE(FHostInputFeed::ReleaseKey(Controller, EKeys::E));
	EXPECT_EQ(StepAndLog(), (FStrings{"Released", "Forward:0", "MouseX:0"}));
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::E));
	EXPECT_TRUE(Controller->WasInputKeyJustReleased(EKeys::E));
}

TEST_F(FInputTest, ATapWithinOneFrameFiresBothEventsInOrder)
{
	ASSERT_TRUE(FHostInputFeed::TapKey(Controller, EKeys::E));
	// Both events reach the same frame and keep their order, although the key is already up again
	// once the frame is over.
	EXPECT_EQ(StepAndLog(), (FStrings{"Pressed", "Released", "Forward:0", "MouseX:0"}));
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::E));
}

TEST_F(FInputTest, SticksHoldTheirValueMouseMotionLastsOneFrame)
{
	ASSERT_TRUE(FHostInputFeed::SetAxis(Controller, EKeys::Gamepad_LeftY, 0.5f));
	ASSERT_TRUE(FHostInputFeed::SetAxis(Controller, EKeys::MouseX, 2.f));
	// Mouse samples within one frame add up: 2 + 1 is logged as 3.
	ASSERT_TRUE(FHostInputFeed::SetAxis(Controller, EKeys::MouseX, 1.f));
	EXPECT_EQ(StepAndLog(), (FStrings{"Forward:0.5", "MouseX:3"}));
	// With no new samples the stick keeps 0.5 until it is told otherwise, while the mouse falls
	// back to 0.
	EXPECT_EQ(StepAndLog(), (FStrings{"Forward:0.5", "MouseX:0"}));
	EXPECT_FLOAT_EQ(Pawn->InputComponent->GetAxisKeyValue(EKeys::Gamepad_LeftY), 0.5f);
	ASSERT_TRUE(FHostInputFeed::SetAxis(Controller, EKeys::Gamepad_LeftY, 0.f));
	EXPECT_EQ(StepAndLog(), (FStrings{"Forward:0", "MouseX:0"}));
}

TEST_F(FInputTest, TheControllerRunsInputBeforeThePawnTicks)
{
	ASSERT_TRUE(FHostInputFeed::SetAxis(Controller, EKeys::Gamepad_LeftY, 1.f));
	TestWorld.Step(Frame);
	// OnForward adds (1,0,0) scaled by 1 and the pawn's Tick copies the pending vector. Were the
	// pawn to tick first, it would still see 0 in this single step.
	EXPECT_FLOAT_EQ(Pawn->PendingInputAtTick.X, 1.f);
}

TEST_F(FInputTest, AModifierChordTakesTheEventFromThePlainChord)
{
	ASSERT_TRUE(FHostInputFeed::PressKey(Controller, EKeys::LeftShift));
	ASSERT_TRUE(FHostInputFeed::PressKey(Controller, EKeys::E));
	// E is down for the plain chord as well, yet just the Shift handler logs. LeftShift has no
	// binding of its own and so adds no entry.
	EXPECT_EQ(StepAndLog(), (FStrings{"ShiftPressed", "Forward:0", "MouseX:0"}));
}

TEST_F(FInputTest, TheFeedRefusesWhatNoDeviceCouldSend)
{
	// Refused in turn: no controller, an unknown key, an axis used as a button, the release of a
	// key that is not down, a button used as an axis, and values that are not finite.
	EXPECT_FALSE(FHostInputFeed::PressKey(nullptr, EKeys::E));
	EXPECT_FALSE(FHostInputFeed::PressKey(Controller, FKey("NoSuchKey")));
	EXPECT_FALSE(FHostInputFeed::PressKey(Controller, EKeys::MouseX));
	EXPECT_FALSE(FHostInputFeed::ReleaseKey(Controller, EKeys::E));
	EXPECT_FALSE(FHostInputFeed::SetAxis(Controller, EKeys::E, 1.f));
	EXPECT_FALSE(FHostInputFeed::SetAxis(Controller, EKeys::MouseX, NAN));
	EXPECT_FALSE(FHostInputFeed::SetAxis(Controller, EKeys::MouseX, INFINITY));
	ASSERT_TRUE(FHostInputFeed::PressKey(Controller, EKeys::E));
	// A second press of a held key is refused even before the frame is stepped. The single
	// "Pressed" below also shows that the refused calls left nothing behind.
	EXPECT_FALSE(FHostInputFeed::PressKey(Controller, EKeys::E));
	EXPECT_EQ(StepAndLog(), (FStrings{"Pressed", "Forward:0", "MouseX:0"}));
}

TEST_F(FInputTest, ReleasingAllKeysSendsTheirReleases)
{
	FHostInputFeed::PressKey(Controller, EKeys::E);
	// This step uses up the press, so the next log holds the release alone.
	TestWorld.Step(Frame);
	FHostInputFeed::ReleaseAllKeys(Controller);
	EXPECT_EQ(StepAndLog(), (FStrings{"Released", "Forward:0", "MouseX:0"}));
}

// Adds a competing listener for E to the input probe world, to test how components on the stack
// share or withhold a key.
class FInputStackTest : public FInputTest
{
protected:
	// A component on the controller's stack that binds E pressed and writes "Above" to the pawn's log.
	UInputComponent* PushListener(bool bConsume)
	{
		UInputComponent* Listener = NewObject<UInputComponent>(Controller);
		Listener->RegisterComponent();
		FInputKeyBinding Binding(FInputChord(EKeys::E), IE_Pressed);
		// Set on the binding before it is added, because consumption is decided per binding and
		// not per component.
		Binding.bConsumeInput = bConsume;
		// The lambda reads Pawn through the fixture when the key fires, so the entry lands in the
		// same log as the pawn's own handlers.
		Binding.KeyDelegate.GetDelegateForManualSet().BindLambda([this] { Pawn->Log.Add(TEXT("Above")); });
		Listener->KeyBindings.Add(Binding);
		// The pawn's component is already on the stack, so the listener pushed now sits above it
		// and hears the key first.
		Controller->PushInputComponent(Listener);
		return Listener;
	}
};

TEST_F(FInputStackTest, AConsumingBindingHidesTheKeyFromComponentsBelow)
{
	PushListener(true);
	FHostInputFeed::PressKey(Controller, EKeys::E);
	// The pawn's press handler stays silent, but its axes still run since the listener consumes
	// nothing but E.
	EXPECT_EQ(StepAndLog(), (FStrings{"Above", "Forward:0", "MouseX:0"}));
}

TEST_F(FInputStackTest, ANonConsumingBindingLeavesTheKeyToComponentsBelow)
{
	PushListener(false);
	FHostInputFeed::PressKey(Controller, EKeys::E);
	EXPECT_EQ(StepAndLog(), (FStrings{"Above", "Pressed", "Forward:0", "MouseX:0"}));
}

TEST_F(FInputStackTest, APoppedComponentHearsNothing)
{
	UInputComponent* Listener = PushListener(true);
	EXPECT_TRUE(Controller->PopInputComponent(Listener));
	// The first pop removed the component, so a second one finds nothing and reports false.
	EXPECT_FALSE(Controller->PopInputComponent(Listener));
	FHostInputFeed::PressKey(Controller, EKeys::E);
	EXPECT_EQ(StepAndLog(), (FStrings{"Pressed", "Forward:0", "MouseX:0"}));
}

TEST_F(FInputStackTest, EveryMatchingBindingOfOneComponentRuns)
{
	FInputKeyBinding& Extra = Pawn->InputComponent->BindKey(EKeys::E, IE_Pressed, Pawn, &AInputProbePawn::OnInteractPressed);
	// Consuming works between components, not within one: the pawn's original E binding and this
	// one both run, giving "Pressed" twice.
	Extra.bConsumeInput = true;
	FHostInputFeed::PressKey(Controller, EKeys::E);
	EXPECT_EQ(StepAndLog(), (FStrings{"Pressed", "Pressed", "Forward:0", "MouseX:0"}));
}

TEST_F(FInputStackTest, WhilePausedOnlyBindingsMarkedForPauseRun)
{
	FInputKeyBinding& WhenPaused = Pawn->InputComponent->BindKey(EKeys::F, IE_Pressed, Pawn, &AInputProbePawn::OnInteractPressed);
	WhenPaused.bExecuteWhenPaused = true;
	TestWorld.GetWorld()->GetWorldSettings()->SetHostPaused(true);
	FHostInputFeed::PressKey(Controller, EKeys::E);
	FHostInputFeed::PressKey(Controller, EKeys::F);
	// E and F share a handler, so the number of entries is what counts: one, from F. The unmarked
	// E binding and both axes are skipped during the pause.
	EXPECT_EQ(StepAndLog(), (FStrings{"Pressed"}));
}

TEST_F(FInputStackTest, ABindingWithTheKeyReceivesWhichKeyFired)
{
	FInputKeyBinding Binding(FInputChord(EKeys::Q), IE_Pressed);
	// This form of the delegate passes the key to the handler, so one handler can serve several
	// bindings and tell them apart.
	Binding.KeyDelegate.GetDelegateWithKeyForManualSet().BindUObject(Pawn, &AInputProbePawn::OnKey);
	Pawn->InputComponent->KeyBindings.Add(Binding);
	FHostInputFeed::PressKey(Controller, EKeys::Q);
	EXPECT_EQ(StepAndLog(), (FStrings{"Key:Q", "Forward:0", "MouseX:0"}));
}
