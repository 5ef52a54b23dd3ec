/*
 * Tests the path of a log line from UE_LOG through GLog to the attached output devices, and the
 * filtering that can stop it. FRecordingDevice stores the lines it receives, while Counted reveals
 * whether a line's arguments were evaluated at all. GLog and the category level are shared across
 * tests, so each test detaches its devices, and the level is put back after a change.
 */
#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Misc/OutputDeviceRedirector.h"

// The category starts at Log and compiles in all levels, so the run-time level decides what is
// dropped.
DEFINE_LOG_CATEGORY_STATIC(LogCoreLogTest, Log, All);

namespace
{
	struct FLine
	{
		FName Category;
		ELogVerbosity::Type Verbosity;
		FString Text;
	};

	class FRecordingDevice : public FOutputDevice
	{
	public:
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// V is stored as an FString, so the recorded text does not depend on the caller's
			// buffer.
			Lines.Add({Category, Verbosity, V});
		}

		TArray<FLine> Lines;
	};

	int32 Evaluations = 0;

	int32 Counted(int32 Value)
	{
		++Evaluations;
		return Value;
	}
}

TEST(CoreLogTest, LinesReachEveryAddedDeviceWithCategoryAndVerbosity)
{
	FRecordingDevice First;
	FRecordingDevice Second;
	GLog->AddOutputDevice(&First);
	GLog->AddOutputDevice(&Second);
	// Adding a device twice must not register it twice: First ends with two lines, and one removal
	// detaches it.
	GLog->AddOutputDevice(&First);
	UE_LOG(LogCoreLogTest, Warning, TEXT("slot %s refused: %d"), TEXT("A"), 7);
	GLog->RemoveOutputDevice(&Second);
	UE_LOG(LogCoreLogTest, Error, TEXT("second line"));
	GLog->RemoveOutputDevice(&First);
	UE_LOG(LogCoreLogTest, Error, TEXT("nobody listens"));

	// The count must hold before the entries are indexed, so this one is an ASSERT.
	ASSERT_EQ(First.Lines.Num(), 2);
	EXPECT_EQ(First.Lines[0].Category, FName(TEXT("LogCoreLogTest")));
	EXPECT_EQ(First.Lines[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_EQ(First.Lines[0].Text, TEXT("slot A refused: 7"));
	EXPECT_EQ(First.Lines[1].Text, TEXT("second line"));
	ASSERT_EQ(Second.Lines.Num(), 1);
	EXPECT_FALSE(GLog->IsRedirectingTo(&First));
}

// A category drops lines more verbose than its level without evaluating their arguments.
TEST(CoreLogTest, SuppressedLinesAreDroppedUnevaluated)
{
	FRecordingDevice Device;
	GLog->AddOutputDevice(&Device);
	// The counter is file-wide and has to start from zero here.
	Evaluations = 0;
	UE_LOG(LogCoreLogTest, Verbose, TEXT("%d"), Counted(1));
	UE_LOG(LogCoreLogTest, Log, TEXT("%d"), Counted(2));
	LogCoreLogTest.SetVerbosity(ELogVerbosity::Error);
	UE_LOG(LogCoreLogTest, Warning, TEXT("%d"), Counted(3));
	// The level would let an Error through, but the false condition must also prevent the
	// evaluation of Counted(4).
	UE_CLOG(false, LogCoreLogTest, Error, TEXT("%d"), Counted(4));
	UE_CLOG(true, LogCoreLogTest, Error, TEXT("%d"), Counted(5));
	EXPECT_FALSE(UE_LOG_ACTIVE(LogCoreLogTest, Warning));
	// Other tests use the same category and expect warnings to pass.
	LogCoreLogTest.SetVerbosity(ELogVerbosity::Log);
	// Device is a local, so it has to be detached before it goes out of scope.
	GLog->RemoveOutputDevice(&Device);

	// Only Counted(2) and Counted(5) ran: Verbose was above the default level, Warning above the
	// lowered one, and 4 failed its condition.
	EXPECT_EQ(Evaluations, 2);
	ASSERT_EQ(Device.Lines.Num(), 2);
	EXPECT_EQ(Device.Lines[0].Text, TEXT("2"));
	EXPECT_EQ(Device.Lines[1].Text, TEXT("5"));
}
