/*
 * Parses the content text line by line into a list of actors and assets. HostParseContentText
 * trims each line and feeds it to one FContentParser, which keeps the open actor and the open
 * object and files each block with its owner when its End line comes. Finish must come last: it
 * refuses a block still open and otherwise hands over the list. The first fault ends the parse, so
 * callers get the whole text or nothing.
 */
#include "HostContentText.h"

namespace
{
	struct FHeader
	{
		FString ClassPath;
		FName Name;
		FName AttachParent;
	};

	// "Class=... Name=... AttachParent=..." after "Begin Actor" or "Begin Object"; every word must be one of them.
	bool ReadHeader(const FString& Words, FHeader& OutHeader, FString& OutReason)
	{
		TArray<FString> Parts;
		// Words are separated by whitespace, so a header value cannot contain a space.
		Words.ParseIntoArrayWS(Parts);
		for (const FString& Part : Parts)
		{
			FString Key;
			FString Value;
			// A word needs both an equals sign and something after it: "Name=" is refused just
			// like "Name".
			if (!Part.Split(TEXT("="), &Key, &Value) || Value.IsEmpty())
			{
				OutReason = FString::Printf(TEXT("'%s' is not Key=Value"), *Part);
				return false;
			}
			if (Key == TEXT("Class"))
			{
				OutHeader.ClassPath = Value;
			}
			else if (Key == TEXT("Name"))
			{
				OutHeader.Name = FName(*Value);
			}
			else if (Key == TEXT("AttachParent"))
			{
				OutHeader.AttachParent = FName(*Value);
			}
			else
			{
				OutReason = FString::Printf(TEXT("unknown header word '%s'"), *Key);
				return false;
			}
		}
		// Catches a missing Name and also the literal "Name=None", since both leave the name None.
		if (OutHeader.Name.IsNone())
		{
			OutReason = TEXT("a block needs a Name");
			return false;
		}
		return true;
	}

	class FContentParser
	{
	public:
		bool ParseLine(const FString& Line, int32 LineNumber, FString& OutReason)
		{
			// The line arrives trimmed, so a blank line is empty here and an indented comment
			// still starts with its mark.
			if (Line.IsEmpty() || Line.StartsWith(TEXT(";")) || Line.StartsWith(TEXT("#")))
			{
				return true;
			}
			if (Line.StartsWith(TEXT("Begin Actor"), ESearchCase::CaseSensitive))
			{
				// Drops the 11 characters of "Begin Actor" and leaves the header words; "Begin
				// Object" below is 12.
				return BeginActor(Line.RightChop(11), LineNumber, OutReason);
			}
			if (Line.StartsWith(TEXT("Begin Object"), ESearchCase::CaseSensitive))
			{
				return BeginObject(Line.RightChop(12), LineNumber, OutReason);
			}
			if (Line.Equals(TEXT("End Actor"), ESearchCase::CaseSensitive))
			{
				return EndActor(OutReason);
			}
			if (Line.Equals(TEXT("End Object"), ESearchCase::CaseSensitive))
			{
				return EndObject(OutReason);
			}
			return AddSetting(Line, LineNumber, OutReason);
		}

		// On a block left open, OutLine is the line it began on.
		bool Finish(TArray<FHostContentObject>& OutObjects, int32& OutLine, FString& OutReason)
		{
			if (Actor.IsSet() || Object.IsSet())
			{
				// When both are open the object is the inner block, so its line is the one
				// reported.
				OutLine = Object.IsSet() ? Object.GetValue().Line : Actor.GetValue().Line;
				OutReason = TEXT("the block is not closed by the end of the text");
				return false;
			}
			// Moves the list out, so a parser serves for one text.
			OutObjects = MoveTemp(Objects);
			return true;
		}

	private:
		bool BeginActor(const FString& Words, int32 LineNumber, FString& OutReason)
		{
			FHeader Header;
			if (Actor.IsSet() || Object.IsSet())
			{
				OutReason = TEXT("an actor cannot begin inside another block");
				return false;
			}
			if (!ReadHeader(Words, Header, OutReason))
			{
				return false;
			}
			if (Header.ClassPath.IsEmpty())
			{
				OutReason = TEXT("an actor needs a Class");
				return false;
			}
			Actor.Emplace(MakeObject(Header, LineNumber));
			Actor.GetValue().bActor = true;
			return true;
		}

		bool BeginObject(const FString& Words, int32 LineNumber, FString& OutReason)
		{
			FHeader Header;
			if (Object.IsSet())
			{
				OutReason = TEXT("objects do not nest");
				return false;
			}
			if (!ReadHeader(Words, Header, OutReason))
			{
				return false;
			}
			// Inside an actor the class may be left out, which means the settings are for a
			// component the actor already has. At the top level there is nothing to refer to, so a
			// class is required.
			if (!Actor.IsSet() && Header.ClassPath.IsEmpty())
			{
				OutReason = TEXT("an asset object needs a Class");
				return false;
			}
			Object.Emplace(MakeObject(Header, LineNumber));
			return true;
		}

		bool EndActor(FString& OutReason)
		{
			// An object still open also lands here, so an actor cannot close before the object
			// inside it.
			if (!Actor.IsSet() || Object.IsSet())
			{
				OutReason = TEXT("End Actor without its Begin Actor");
				return false;
			}
			Objects.Add(MoveTemp(Actor.GetValue()));
			// Moving the value out leaves the optional set. Without the reset, the next Begin
			// Actor would be refused as nested.
			Actor.Reset();
			return true;
		}

		bool EndObject(FString& OutReason)
		{
			if (!Object.IsSet())
			{
				OutReason = TEXT("End Object without its Begin Object");
				return false;
			}
			// The same object block is a component inside an actor and an asset outside one; only
			// the open actor decides which.
			TArray<FHostContentObject>& Owner = Actor.IsSet() ? Actor.GetValue().Components : Objects;
			Owner.Add(MoveTemp(Object.GetValue()));
			Object.Reset();
			return true;
		}

		bool AddSetting(const FString& Line, int32 LineNumber, FString& OutReason)
		{
			// The innermost open block takes the setting, so actor settings may also follow a
			// closed object block.
			FHostContentObject* Target = Object.IsSet() ? &Object.GetValue() : (Actor.IsSet() ? &Actor.GetValue() : nullptr);
			FHostContentSetting Setting;
			// Splits at the first equals sign, so "Location=(X=0,Y=0,Z=0)" gives the key
			// "Location" and the value "(X=0,Y=0,Z=0)". An empty value is accepted here and left
			// to whoever applies it.
			if (Target == nullptr || !Line.Split(TEXT("="), &Setting.Key, &Setting.Value))
			{
				OutReason = FString::Printf(TEXT("'%s' is neither a block line nor a setting inside a block"), *Line);
				return false;
			}
			Setting.Key.TrimStartAndEndInline();
			Setting.Value.TrimStartAndEndInline();
			Setting.Line = LineNumber;
			if (Setting.Key.IsEmpty())
			{
				OutReason = TEXT("a setting needs a key");
				return false;
			}
			Target->Settings.Add(MoveTemp(Setting));
			return true;
		}

		static FHostContentObject MakeObject(const FHeader& Header, int32 LineNumber)
		{
			FHostContentObject Result;
			Result.ClassPath = Header.ClassPath;
			Result.Name = Header.Name;
			Result.AttachParent = Header.AttachParent;
			Result.Line = LineNumber;
			return Result;
		}

		TArray<FHostContentObject> Objects;
		// At most one actor and one object are open at a time. An object open while the actor is
		// set belongs to that actor.
		TOptional<FHostContentObject> Actor;
		TOptional<FHostContentObject> Object;
	};
}

const FHostContentSetting* FHostContentObject::FindSetting(const TCHAR* Key) const
{
	// Searches from the end, so a repeated key gives its last value, the same one that would
	// remain after applying the settings in order. The result points into Settings and is good
	// only while that array is unchanged.
	for (int32 Index = Settings.Num() - 1; Index >= 0; --Index)
	{
		if (Settings[Index].Key == Key)
		{
			return &Settings[Index];
		}
	}
	return nullptr;
}

bool HostParseContentText(const FString& Text, TArray<FHostContentObject>& OutObjects, FString& OutError)
{
	OutObjects.Reset();
	TArray<FString> Lines;
	// Empty lines are kept, since Index + 1 is reported as the line number and dropping them would
	// shift it.
	Text.ParseIntoArrayLines(Lines, false);
	FContentParser Parser;
	FString Reason;
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		if (!Parser.ParseLine(Lines[Index].TrimStartAndEnd(), Index + 1, Reason))
		{
			OutError = FString::Printf(TEXT("line %d: %s"), Index + 1, *Reason);
			return false;
		}
	}
	int32 OpenLine = 0;
	if (!Parser.Finish(OutObjects, OpenLine, Reason))
	{
		OutError = FString::Printf(TEXT("line %d: %s"), OpenLine, *Reason);
		return false;
	}
	return true;
}
