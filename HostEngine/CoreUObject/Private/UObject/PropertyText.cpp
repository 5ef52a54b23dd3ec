/*
 * Converts reflected property values to and from text. Importing runs one FTextReader over the
 * text and dispatches on the property type, recursing through structs, arrays, sets and maps; the
 * shared cursor is the parse state, and a false result from any level ends the import. The value
 * is built in scratch memory and copied to the target once the whole text has been accepted.
 * Exporting walks the same kinds of property and appends to one output string, with quoting and
 * list syntax that the import side reads.
 */
#include "UObject/PropertyText.h"

#include "HAL/UnrealMemory.h"
#include "Internationalization/Text.h"
#include "UObject/Class.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace
{
	bool IsSpaceChar(TCHAR Char)
	{
		return Char == ' ' || Char == '\t' || Char == '\r' || Char == '\n';
	}

	bool IsDigitChar(TCHAR Char)
	{
		return Char >= '0' && Char <= '9';
	}

	bool IsIdentifierChar(TCHAR Char)
	{
		return IsDigitChar(Char) || (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || Char == '_';
	}

	// A value standing on its own runs to the end of the text; one inside (...) ends at ',' or ')'.
	enum class EValueContext
	{
		// With Whole, the bare text `a, b` is one string value holding the comma. With Delimited
		// the same characters give `a` and leave the reader on the comma.
		Whole,
		Delimited,
	};

	// Reading position in a value text.
	class FTextReader
	{
	public:
		// Keeps raw pointers into Text, so the string must outlive the reader and stay unmodified.
		// End comes from the length rather than a terminator, so a zero byte inside the text does
		// not end the reading.
		explicit FTextReader(const FString& Text) : Cursor(*Text), End(*Text + Text.Len()) {}

		bool IsAtEnd()
		{
			SkipSpaces();
			return Cursor == End;
		}

		// Spaces are skipped even when the answer is false, so the cursor may move, but no other
		// character is consumed.
		bool IsNext(TCHAR Char)
		{
			SkipSpaces();
			return Cursor < End && *Cursor == Char;
		}

		bool Consume(TCHAR Char)
		{
			if (!IsNext(Char))
			{
				return false;
			}
			++Cursor;
			return true;
		}

		// Consumes Word (any letter case) when it stands next as a whole identifier followed by '('.
		bool ConsumeCall(const TCHAR* Word)
		{
			SkipSpaces();
			const int32 Length = FCString::Strlen(Word);
			// The length test comes first so that the comparison cannot run past the end of the
			// text.
			if (End - Cursor < Length || FCString::Strnicmp(Cursor, Word, Length) != 0)
			{
				return false;
			}
			const TCHAR* const Start = Cursor;
			Cursor += Length;
			// The parenthesis is checked but left in place for ReadQuotedArguments to consume.
			// Without it the cursor goes back, so a plain text such as `Invtext is a word` can
			// still be read as a token.
			if (IsNext('('))
			{
				return true;
			}
			Cursor = Start;
			return false;
		}

		// Guards the recursion through nested structs and containers against hostile texts.
		bool EnterNested() { return ++Depth <= MaxDepth; }
		void LeaveNested() { --Depth; }

		// Returns an empty string when no identifier character is next; ImportStruct relies on
		// that to reject a missing field name.
		FString ReadIdentifier()
		{
			SkipSpaces();
			const TCHAR* Start = Cursor;
			while (Cursor < End && IsIdentifierChar(*Cursor))
			{
				++Cursor;
			}
			return FString((int32)(Cursor - Start), Start);
		}

		// A double-quoted string with backslash escapes; false when it is not there, not closed or holds a zero
		// byte, which no string keeps.
		bool ReadQuoted(FString& Out)
		{
			if (!Consume('"'))
			{
				return false;
			}
			Out.Reset();
			while (Cursor < End && *Cursor != '"')
			{
				if (*Cursor == 0)
				{
					return false;
				}
				// An escape takes two characters at once, so the quote in `\"` is not seen as the
				// closing one. A backslash that is the last character of the text is appended as
				// it is, and the string then fails as unclosed.
				if (*Cursor == '\\' && Cursor + 1 < End)
				{
					AppendEscaped(Out, Cursor[1]);
					Cursor += 2;
					continue;
				}
				Out.AppendChar(*Cursor++);
			}
			if (Cursor == End)
			{
				return false;
			}
			++Cursor;
			return true;
		}

		// Unquoted text up to the end of the value, trimmed. Inside (...) it also stops at '(' and '"', which
		// leaves the reader where the caller expects ',' or ')' and so rejects the value.
		FString ReadBare(EValueContext Context)
		{
			SkipSpaces();
			const TCHAR* Start = Cursor;
			while (Cursor < End && (Context == EValueContext::Whole || !IsBareDelimiter(*Cursor)))
			{
				++Cursor;
			}
			const TCHAR* Last = Cursor;
			// Trailing spaces are cut from the result but the cursor stays behind them, so `( abc
			// , d)` gives `abc` with the comma next.
			while (Last > Start && IsSpaceChar(Last[-1]))
			{
				--Last;
			}
			return FString((int32)(Last - Start), Start);
		}

		// A quoted or bare token.
		bool ReadToken(FString& Out, EValueContext Context)
		{
			if (IsNext('"'))
			{
				return ReadQuoted(Out);
			}
			Out = ReadBare(Context);
			return true;
		}

		// Steps over one value of unknown type, keeping parentheses and quotes balanced.
		bool SkipValue()
		{
			// Counts the parentheses opened inside the skipped value. For `(1,2),B=3` the first
			// comma is passed at depth 1, the `)` brings the depth back to 0, and the second comma
			// ends the value without being consumed. This is a loop, so the nesting limit does not
			// apply to it.
			int32 Depth = 0;
			while (Cursor < End)
			{
				const TCHAR Char = *Cursor;
				if (Char == '"')
				{
					// Quoted parts are read as strings so that parentheses and commas within them
					// are not counted.
					FString Ignored;
					if (!ReadQuoted(Ignored))
					{
						return false;
					}
					continue;
				}
				if ((Char == ',' || Char == ')') && Depth == 0)
				{
					return true;
				}
				Depth += Char == '(' ? 1 : (Char == ')' ? -1 : 0);
				++Cursor;
			}
			return Depth == 0;
		}

	private:
		static bool IsBareDelimiter(TCHAR Char)
		{
			return Char == ',' || Char == ')' || Char == '(' || Char == '"';
		}

		static void AppendEscaped(FString& Out, TCHAR Escaped)
		{
			switch (Escaped)
			{
			case 'n': Out.AppendChar('\n'); break;
			case 'r': Out.AppendChar('\r'); break;
			case 't': Out.AppendChar('\t'); break;
			case '"':
			case '\'':
			case '\\': Out.AppendChar(Escaped); break;
			default:
				// Unknown escapes stay as written, so Windows paths survive.
				Out.AppendChar('\\');
				Out.AppendChar(Escaped);
				break;
			}
		}

		void SkipSpaces()
		{
			while (Cursor < End && IsSpaceChar(*Cursor))
			{
				++Cursor;
			}
		}

		// Counts nested ImportValue calls, the outermost included: an array of arrays of integers
		// uses three levels. A value at level 33 is refused, which bounds the stack used by the
		// recursion.
		static constexpr int32 MaxDepth = 32;

		const TCHAR* Cursor;
		const TCHAR* End;
		int32 Depth = 0;
	};

	// Memory for one value of a property, default-initialised and destroyed with the scope.
	class FScopedPropertyValue
	{
	public:
		explicit FScopedPropertyValue(const FProperty* InProperty)
			: Property(InProperty)
			, Memory(FMemory::Malloc((SIZE_T)InProperty->GetSize(), (uint32)InProperty->GetMinAlignment()))
		{
			Property->InitializeValue(Memory);
		}

		~FScopedPropertyValue()
		{
			// The value must be destroyed before its memory is freed, as it may own further
			// allocations such as string or array storage.
			Property->DestroyValue(Memory);
			FMemory::Free(Memory);
		}

		FScopedPropertyValue(const FScopedPropertyValue&) = delete;
		FScopedPropertyValue& operator=(const FScopedPropertyValue&) = delete;

		void* Get() const { return Memory; }

	private:
		const FProperty* Property;
		void* Memory;
	};

	bool ParseBoolText(const FString& Text, bool& bOutValue)
	{
		static const TCHAR* const TrueWords[] = { TEXT("True"), TEXT("Yes"), TEXT("On"), TEXT("1") };
		static const TCHAR* const FalseWords[] = { TEXT("False"), TEXT("No"), TEXT("Off"), TEXT("0") };
		for (int32 Index = 0; Index < 4; ++Index)
		{
			// FString comparison ignores case, so `TRUE` and `yes` match too. The whole token must
			// match: `10` is no bool.
			if (Text == TrueWords[Index] || Text == FalseWords[Index])
			{
				bOutValue = Text == TrueWords[Index];
				return true;
			}
		}
		return false;
	}

	// Decimal integer with an optional sign; false when out of [Min, Max].
	bool ParseIntegerText(const FString& Text, bool bUnsigned, int32 Bits, int64& OutSigned, uint64& OutUnsigned)
	{
		const TCHAR* Begin = *Text;
		const TCHAR* End = Begin + Text.Len();
		const bool bNegative = Begin < End && *Begin == '-';
		if (Begin < End && (*Begin == '-' || *Begin == '+'))
		{
			++Begin;
		}
		// A digit must follow the one permitted sign, so `+-5`, `-` and the empty text are
		// refused.
		if (Begin == End || !IsDigitChar(*Begin))
		{
			return false;
		}
		uint64 Magnitude = 0;
		const std::from_chars_result Result = std::from_chars(Begin, End, Magnitude);
		// An error covers magnitudes beyond 64 bits; the end check refuses leftovers, as in
		// `12abc` or `1.5`.
		if (Result.ec != std::errc() || Result.ptr != End)
		{
			return false;
		}
		if (bUnsigned)
		{
			// Shifting a 64-bit value by 64 is undefined, hence the separate case. For 8 bits the
			// maximum is 256 - 1 = 255.
			const uint64 Max = Bits >= 64 ? std::numeric_limits<uint64>::max() : (uint64(1) << Bits) - 1;
			// `-0` is accepted for unsigned targets, since it is still zero.
			if ((bNegative && Magnitude != 0) || Magnitude > Max)
			{
				return false;
			}
			OutUnsigned = Magnitude;
			return true;
		}
		// The negative range is one larger than the positive one. With 8 bits Limit is 128, so
		// `-128` passes while `128` is refused because it exceeds 127.
		const uint64 Limit = uint64(1) << (Bits - 1);
		if (Magnitude > (bNegative ? Limit : Limit - 1))
		{
			return false;
		}
		// Negating in unsigned arithmetic wraps instead of overflowing, so the lowest int64, whose
		// magnitude is 2^63, comes out right.
		OutSigned = bNegative ? (int64)(0 - Magnitude) : (int64)Magnitude;
		return true;
	}

	// Decimal or exponent notation with an optional trailing 'f'; never NaN, infinity or out of range.
	template <typename FloatType>
	bool ParseFloatText(const FString& Text, FloatType& OutValue)
	{
		const TCHAR* Begin = *Text;
		const TCHAR* End = Begin + Text.Len();
		if (Begin < End && (End[-1] == 'f' || End[-1] == 'F'))
		{
			--End;
		}
		// std::from_chars does not accept a leading plus, so it is stepped over here.
		if (Begin < End && *Begin == '+')
		{
			++Begin;
		}
		// Requiring a digit or point after the minus keeps out the words std::from_chars would
		// otherwise take, such as `nan` and `infinity`. `.5` and `-.5` pass.
		const TCHAR* Digits = Begin < End && *Begin == '-' ? Begin + 1 : Begin;
		if (Digits == End || !(IsDigitChar(*Digits) || *Digits == '.'))
		{
			return false;
		}
		FloatType Parsed = 0;
		const std::from_chars_result Result = std::from_chars(Begin, End, Parsed, std::chars_format::general);
		if (Result.ec != std::errc() || Result.ptr != End || !std::isfinite(Parsed))
		{
			return false;
		}
		OutValue = Parsed;
		return true;
	}

	bool IsUnsignedInteger(const FNumericProperty* Property)
	{
		return Property->IsA<FByteProperty>() || Property->IsA<FUInt16Property>() || Property->IsA<FUInt32Property>() || Property->IsA<FUInt64Property>();
	}

	// Both conditions are needed: an entry ending in _MAX that is not the last one counts as an
	// ordinary value.
	bool IsGeneratedMaxEntry(const UEnum* Enum, int32 Index)
	{
		return Index == Enum->NumEnums() - 1 && Enum->GetNameStringByIndex(Index).EndsWith(TEXT("_MAX"));
	}

	// "Value" or "EEnum::Value", without regard to case. The generated _MAX entry is no value.
	bool FindEnumValue(const UEnum* Enum, FString Text, int64& OutValue)
	{
		FString Prefix;
		FString ShortName;
		// `EColor::Red` splits into the enum name, which must match, and `Red`, which is then
		// looked up like an unqualified name. The lookup is by name, so digits are not taken as a
		// value.
		if (Text.Split(TEXT("::"), &Prefix, &ShortName))
		{
			if (Prefix != Enum->GetName())
			{
				return false;
			}
			Text = ShortName;
		}
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			if (Enum->GetNameStringByIndex(Index) == Text && !IsGeneratedMaxEntry(Enum, Index))
			{
				OutValue = Enum->GetValueByIndex(Index);
				return true;
			}
		}
		return false;
	}

	// A zero byte would end the text early once it becomes a name, so a name or path holding one is refused.
	bool HasZeroByte(const FString& Text)
	{
		// Strlen stops at the first zero while Len counts the full string, so the two differ
		// exactly when a zero lies inside.
		return FCString::Strlen(*Text) != Text.Len();
	}

	bool IsSoftPathStruct(const UScriptStruct* Struct)
	{
		return Struct && Struct->IsChildOf(TBaseStructure<FSoftObjectPath>::Get());
	}

	// An object path as text: quoted or bare, "Class'/Path'" accepted; None or empty for none. Paths are long
	// package paths, so anything else is no path at all.
	bool ReadObjectPath(FTextReader& Reader, EValueContext Context, FSoftObjectPath& OutPath)
	{
		FString Text;
		if (!Reader.ReadToken(Text, Context) || HasZeroByte(Text))
		{
			return false;
		}
		if (Text.IsEmpty() || Text == TEXT("None"))
		{
			OutPath.Reset();
			return true;
		}
		FSoftObjectPath Path(Text);
		if (Path.IsNull() || !Path.ToString().StartsWith(TEXT("/")))
		{
			return false;
		}
		OutPath = Path;
		return true;
	}

	bool ImportValue(const FProperty* Property, FTextReader& Reader, void* Value, EValueContext Context);

	bool ImportBool(const FBoolProperty* Property, FTextReader& Reader, void* Value, EValueContext Context)
	{
		FString Token;
		bool bParsed = false;
		if (!Reader.ReadToken(Token, Context) || !ParseBoolText(Token, bParsed))
		{
			return false;
		}
		Property->SetPropertyValue(Value, bParsed);
		return true;
	}

	// Serves both enum representations: a numeric property carrying an enum passes itself as
	// Underlying, an enum property passes the integer property that stores it.
	bool ImportEnum(const UEnum* Enum, const FNumericProperty* Underlying, FTextReader& Reader, void* Value, EValueContext Context)
	{
		FString Token;
		int64 Parsed = 0;
		if (!Enum || !Underlying || !Reader.ReadToken(Token, Context) || !FindEnumValue(Enum, Token, Parsed))
		{
			return false;
		}
		Underlying->SetIntPropertyValue(Value, Parsed);
		return true;
	}

	bool ImportNumeric(const FNumericProperty* Property, FTextReader& Reader, void* Value, EValueContext Context)
	{
		// This check has to come before the number parsing, because a byte property with an enum
		// is numeric as well but its text holds an entry name.
		if (const UEnum* Enum = Property->GetIntPropertyEnum())
		{
			return ImportEnum(Enum, Property, Reader, Value, Context);
		}
		FString Token;
		if (!Reader.ReadToken(Token, Context))
		{
			return false;
		}
		if (Property->IsFloatingPoint())
		{
			// Floats parse as floats, so the nearest float is taken rather than the float nearest a double.
			float SingleValue = 0.0f;
			double DoubleValue = 0.0;
			const bool bSingle = Property->IsA<FFloatProperty>();
			if (bSingle ? !ParseFloatText(Token, SingleValue) : !ParseFloatText(Token, DoubleValue))
			{
				return false;
			}
			Property->SetFloatingPointPropertyValue(Value, bSingle ? (double)SingleValue : DoubleValue);
			return true;
		}
		int64 Signed = 0;
		uint64 Unsigned = 0;
		const bool bUnsigned = IsUnsignedInteger(Property);
		// The width follows from the storage: a 2-byte signed property gives 16 bits and so
		// accepts -32768 to 32767. Values outside are refused, not truncated.
		if (!ParseIntegerText(Token, bUnsigned, Property->ElementSize * 8, Signed, Unsigned))
		{
			return false;
		}
		if (bUnsigned)
		{
			Property->SetIntPropertyValue(Value, Unsigned);
		}
		else
		{
			Property->SetIntPropertyValue(Value, Signed);
		}
		return true;
	}

	bool ImportName(FTextReader& Reader, void* Value, EValueContext Context)
	{
		FString Token;
		// The length is checked before the FName is built, because names have a fixed maximum
		// size. An empty token gives the None name.
		if (!Reader.ReadToken(Token, Context) || HasZeroByte(Token) || Token.Len() >= NAME_SIZE)
		{
			return false;
		}
		*static_cast<FName*>(Value) = Token.IsEmpty() ? FName() : FName(Token.Len(), *Token);
		return true;
	}

	bool ImportString(FTextReader& Reader, void* Value, EValueContext Context)
	{
		FString Token;
		if (!Reader.ReadToken(Token, Context))
		{
			return false;
		}
		*static_cast<FString*>(Value) = MoveTemp(Token);
		return true;
	}

	// Reads `("Arg1", "Arg2", ...)` with exactly Count quoted arguments.
	bool ReadQuotedArguments(FTextReader& Reader, FString* OutArguments, int32 Count)
	{
		if (!Reader.Consume('('))
		{
			return false;
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if ((Index > 0 && !Reader.Consume(',')) || !Reader.ReadQuoted(OutArguments[Index]))
			{
				return false;
			}
		}
		return Reader.Consume(')');
	}

	bool ImportText(FTextReader& Reader, void* Value, EValueContext Context)
	{
		FText& Text = *static_cast<FText*>(Value);
		// The first slot doubles as the buffer for the plain token read further down, when the
		// text has neither call form.
		FString Arguments[3];
		if (Reader.ConsumeCall(TEXT("NSLOCTEXT")))
		{
			if (!ReadQuotedArguments(Reader, Arguments, 3))
			{
				return false;
			}
			Text = FText::CreateLocalized(Arguments[0], Arguments[1], Arguments[2]);
			return true;
		}
		if (Reader.ConsumeCall(TEXT("INVTEXT")))
		{
			if (!ReadQuotedArguments(Reader, Arguments, 1))
			{
				return false;
			}
			Text = FText::AsCultureInvariant(Arguments[0]);
			return true;
		}
		// LOCTEXT needs a namespace that a value text cannot give, so it is no text form.
		if (Reader.ConsumeCall(TEXT("LOCTEXT")) || !Reader.ReadToken(Arguments[0], Context))
		{
			return false;
		}
		Text = FText::AsCultureInvariant(Arguments[0]);
		return true;
	}

	// Reads `(X=1,Y=2)`. Fields may come in any order, and those not mentioned keep what Value
	// already holds. Unknown fields are stepped over rather than refused, and a repeated field is
	// read again over the earlier one. A comma before the closing parenthesis is accepted, since
	// the loop looks for `)` after each comma.
	bool ImportStruct(const UScriptStruct* Struct, FTextReader& Reader, void* Value, EValueContext Context)
	{
		// A soft object path is written as a plain path instead of a field list, so it must be
		// handled before the parenthesis is required.
		if (IsSoftPathStruct(Struct))
		{
			return ReadObjectPath(Reader, Context, *static_cast<FSoftObjectPath*>(Value));
		}
		if (!Struct || !Reader.Consume('('))
		{
			return false;
		}
		while (!Reader.Consume(')'))
		{
			const FString FieldName = Reader.ReadIdentifier();
			if (FieldName.IsEmpty() || !Reader.Consume('='))
			{
				return false;
			}
			// FNAME_Find keeps unknown field names out of the name table.
			const FName FieldFName(*FieldName, FNAME_Find);
			const FProperty* Field = FieldFName.IsNone() ? nullptr : Struct->FindPropertyByName(FieldFName);
			const bool bRead = Field ? ImportValue(Field, Reader, Field->ContainerPtrToValuePtr<void>(Value), EValueContext::Delimited) : Reader.SkipValue();
			// After a field either a comma is consumed or `)` must be next, which the loop
			// condition then consumes. This refuses `(X=1 Y=2)` and a text that ends early.
			if (!bRead || (!Reader.Consume(',') && !Reader.IsNext(')')))
			{
				return false;
			}
		}
		return true;
	}

	// "(a,b,c)" element by element through ImportElement; "()" is empty.
	template <typename ImportElementType>
	bool ImportList(FTextReader& Reader, ImportElementType&& ImportElement)
	{
		if (!Reader.Consume('('))
		{
			return false;
		}
		// Tested before the first element because an empty bare token is a valid string: otherwise
		// `()` would give a string array one empty element. After a comma an element is read in
		// every case, so `(1,)` fails for integers.
		if (Reader.Consume(')'))
		{
			return true;
		}
		do
		{
			if (!ImportElement())
			{
				return false;
			}
		} while (Reader.Consume(','));
		return Reader.Consume(')');
	}

	bool ImportArray(const FArrayProperty* Property, FTextReader& Reader, void* Value)
	{
		FScriptArrayHelper Helper(Property, Value);
		// The text replaces the container, so elements from the default value are dropped first.
		Helper.EmptyValues();
		return Property->Inner && ImportList(Reader, [&]()
		{
			// Elements are read directly into the array, and the address is fetched after AddValue
			// because growing may move the storage. If reading fails, the partial element stays
			// behind in the array, which ImportPropertyText then discards whole.
			const int32 Index = Helper.AddValue();
			return ImportValue(Property->Inner, Reader, Helper.GetRawPtr(Index), EValueContext::Delimited);
		});
	}

	bool ImportSet(const FSetProperty* Property, FTextReader& Reader, void* Value)
	{
		if (!Property->ElementProp)
		{
			return false;
		}
		FScriptSetHelper Helper(Property, Value);
		Helper.EmptyElements();
		return ImportList(Reader, [&]()
		{
			// The element is completed in scratch memory before it is added, because a set places
			// an element by the hash of its value.
			FScopedPropertyValue Element(Property->ElementProp);
			if (!ImportValue(Property->ElementProp, Reader, Element.Get(), EValueContext::Delimited))
			{
				return false;
			}
			Helper.AddElement(Element.Get());
			return true;
		});
	}

	bool ImportMap(const FMapProperty* Property, FTextReader& Reader, void* Value)
	{
		if (!Property->KeyProp || !Property->ValueProp)
		{
			return false;
		}
		FScriptMapHelper Helper(Property, Value);
		Helper.EmptyValues();
		return ImportList(Reader, [&]()
		{
			// Each entry is a parenthesised pair, as in `(("a",1),("b",2))`. Key and value are
			// both read before the pair is added, so a broken entry adds nothing.
			FScopedPropertyValue Key(Property->KeyProp);
			FScopedPropertyValue PairValue(Property->ValueProp);
			if (!Reader.Consume('(') || !ImportValue(Property->KeyProp, Reader, Key.Get(), EValueContext::Delimited) || !Reader.Consume(',')
				|| !ImportValue(Property->ValueProp, Reader, PairValue.Get(), EValueContext::Delimited) || !Reader.Consume(')'))
			{
				return false;
			}
			Helper.AddPair(Key.Get(), PairValue.Get());
			return true;
		});
	}

	bool ImportObject(const FObjectPropertyBase* Property, FTextReader& Reader, void* Value, EValueContext Context)
	{
		FSoftObjectPath Path;
		if (!ReadObjectPath(Reader, Context, Path))
		{
			return false;
		}
		// A soft reference stores the path without loading or checking the object, so a path to a
		// missing asset is accepted. The other object properties go on to load it.
		if (Property->IsA<FSoftObjectProperty>())
		{
			*static_cast<FSoftObjectPtr*>(Value) = Path;
			return true;
		}
		UObject* Object = nullptr;
		if (!Path.IsNull())
		{
			Object = StaticLoadObject(Property->PropertyClass, nullptr, *Path.ToString());
			const FClassProperty* ClassProperty = CastField<FClassProperty>(Property);
			const UClass* AsClass = Cast<UClass>(Object);
			// For a class property, being a UClass is not enough: the loaded class must also be
			// MetaClass or derive from it.
			if (!Object || (ClassProperty && (!AsClass || !AsClass->IsChildOf(ClassProperty->MetaClass))))
			{
				return false;
			}
		}
		Property->SetObjectPropertyValue(Value, Object);
		return true;
	}

	bool ImportByType(const FProperty* Property, FTextReader& Reader, void* Value, EValueContext Context);

	// Every nested value passes through here, which is what makes the depth count reliable.
	// Container and struct readers must call this and not ImportByType.
	bool ImportValue(const FProperty* Property, FTextReader& Reader, void* Value, EValueContext Context)
	{
		const bool bImported = Reader.EnterNested() && ImportByType(Property, Reader, Value, Context);
		// Runs after a refused EnterNested as well, since that call has already raised the
		// counter; skipping it would leave the depth one too high.
		Reader.LeaveNested();
		return bImported;
	}

	// Tests the property classes in turn; a type not listed makes the import fail. Array, set and
	// map take no context because their closing parenthesis marks their end.
	bool ImportByType(const FProperty* Property, FTextReader& Reader, void* Value, EValueContext Context)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			return ImportBool(Bool, Reader, Value, Context);
		}
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			return ImportNumeric(Numeric, Reader, Value, Context);
		}
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			return ImportEnum(Enum->GetEnum(), Enum->GetUnderlyingProperty(), Reader, Value, Context);
		}
		if (Property->IsA<FNameProperty>())
		{
			return ImportName(Reader, Value, Context);
		}
		if (Property->IsA<FStrProperty>())
		{
			return ImportString(Reader, Value, Context);
		}
		if (Property->IsA<FTextProperty>())
		{
			return ImportText(Reader, Value, Context);
		}
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			return ImportStruct(Struct->Struct, Reader, Value, Context);
		}
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			return ImportArray(Array, Reader, Value);
		}
		if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			return ImportSet(Set, Reader, Value);
		}
		if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			return ImportMap(Map, Reader, Value);
		}
		if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			return ImportObject(Object, Reader, Value, Context);
		}
		return false;
	}

	// The counterpart of ReadQuoted: the five characters escaped here are turned back by
	// AppendEscaped. Doubling backslashes keeps a text holding a backslash followed by `n` from
	// reading back as a line break.
	void AppendQuoted(FString& Out, const FString& Text)
	{
		Out.AppendChar('"');
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = Text[Index];
			switch (Char)
			{
			case '"': Out += TEXT("\\\""); break;
			case '\\': Out += TEXT("\\\\"); break;
			case '\n': Out += TEXT("\\n"); break;
			case '\r': Out += TEXT("\\r"); break;
			case '\t': Out += TEXT("\\t"); break;
			default: Out.AppendChar(Char); break;
			}
		}
		Out.AppendChar('"');
	}

	// Shortest text that reads back to the same value, always with a decimal point or exponent ("100.0", "0.25").
	template <typename FloatType>
	void AppendFloat(FString& Out, FloatType Value)
	{
		char Buffer[64];
		// Without a precision, std::to_chars writes the shortest digits that identify the value in
		// its own type. 64 characters are ample for a float or double in that form.
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		const FString Text((int32)(Result.ptr - Buffer), Buffer);
		Out += Text;
		// 100 is written as `100` and gets `.0`, whereas `0.25` and `1e+20` already show they are
		// not integers. The finite check keeps the suffix off infinity and NaN.
		const bool bLooksIntegral = std::isfinite(Value) && !Text.Contains(TEXT(".")) && !Text.Contains(TEXT("e"));
		if (bLooksIntegral)
		{
			Out += TEXT(".0");
		}
	}

	void AppendEnum(FString& Out, const UEnum* Enum, int64 Value)
	{
		// A null enum is treated like an unknown value, so the name lookup below runs only with a
		// valid enum and index.
		const int32 Index = Enum ? Enum->GetIndexByValue(Value) : INDEX_NONE;
		Out += Index == INDEX_NONE ? LexToString(Value) : Enum->GetNameStringByIndex(Index);
	}

	void AppendNumeric(FString& Out, const FNumericProperty* Property, const void* Value)
	{
		if (const UEnum* Enum = Property->GetIntPropertyEnum())
		{
			AppendEnum(Out, Enum, Property->GetSignedIntPropertyValue(Value));
		}
		else if (Property->IsA<FFloatProperty>())
		{
			// Read as a float and not widened to double: 0.1f gives `0.1`, while the same value as
			// a double would need `0.10000000149011612`.
			AppendFloat(Out, *static_cast<const float*>(Value));
		}
		else if (Property->IsFloatingPoint())
		{
			AppendFloat(Out, Property->GetFloatingPointPropertyValue(Value));
		}
		else if (IsUnsignedInteger(Property))
		{
			Out += LexToString(Property->GetUnsignedIntPropertyValue(Value));
		}
		else
		{
			Out += LexToString(Property->GetSignedIntPropertyValue(Value));
		}
	}

	void AppendText(FString& Out, const FText& Text)
	{
		const TOptional<FString> Namespace = FTextInspector::GetNamespace(Text);
		const TOptional<FString> Key = FTextInspector::GetKey(Text);
		const FString* Source = FTextInspector::GetSourceString(Text);
		// A key marks a localized text, whose namespace, key and source string are written so that
		// its identity survives. The source is preferred to the display string, which may be a
		// translation.
		if (Key.IsSet())
		{
			Out += TEXT("NSLOCTEXT(");
			AppendQuoted(Out, Namespace.IsSet() ? Namespace.GetValue() : FString());
			Out += TEXT(", ");
			AppendQuoted(Out, Key.GetValue());
			Out += TEXT(", ");
			AppendQuoted(Out, Source ? *Source : Text.ToString());
			Out += TEXT(")");
			return;
		}
		// An empty text is written as plain `""` without the INVTEXT wrapper; ImportText makes a
		// culture-invariant text from either form.
		const bool bInvariant = Text.IsCultureInvariant() && !Text.IsEmpty();
		if (bInvariant)
		{
			Out += TEXT("INVTEXT(");
		}
		AppendQuoted(Out, Text.ToString());
		if (bInvariant)
		{
			Out += TEXT(")");
		}
	}

	void AppendPath(FString& Out, const FSoftObjectPath& Path)
	{
		if (Path.IsNull())
		{
			Out += TEXT("None");
			return;
		}
		// Quoted so that no character of the path can be taken for a delimiter inside a struct or
		// list.
		AppendQuoted(Out, Path.ToString());
	}

	void AppendValue(FString& Out, const FProperty* Property, const void* Value);

	template <typename ForEachElementType>
	void AppendList(FString& Out, ForEachElementType&& ForEachElement)
	{
		Out += TEXT("(");
		bool bFirst = true;
		// The caller supplies the loop and gets a visitor to call per element; the visitor writes
		// the separator and the value. That lets arrays and sets share the punctuation despite
		// their different helpers.
		ForEachElement([&](const FProperty* ElementProperty, const void* Element)
		{
			if (!bFirst)
			{
				Out += TEXT(",");
			}
			bFirst = false;
			AppendValue(Out, ElementProperty, Element);
		});
		Out += TEXT(")");
	}

	void AppendStruct(FString& Out, const UScriptStruct* Struct, const void* Value)
	{
		if (IsSoftPathStruct(Struct))
		{
			AppendPath(Out, *static_cast<const FSoftObjectPath*>(Value));
			return;
		}
		Out += TEXT("(");
		bool bFirst = true;
		// Field iteration includes inherited properties by default, so the fields of a parent
		// struct are written too. All fields appear, whether or not they differ from the default,
		// giving for example `(X=1.0,Y=2.5)`.
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Out += bFirst ? TEXT("") : TEXT(",");
			Out += It->GetName();
			Out += TEXT("=");
			AppendValue(Out, *It, It->ContainerPtrToValuePtr<void>(Value));
			bFirst = false;
		}
		Out += TEXT(")");
	}

	void AppendMap(FString& Out, const FMapProperty* Property, const void* Value)
	{
		FScriptMapHelper Helper(Property, Value);
		Out += TEXT("(");
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			Out += Index == 0 ? TEXT("(") : TEXT(",(");
			AppendValue(Out, Property->KeyProp, Helper.GetKeyPtr(Index));
			Out += TEXT(",");
			AppendValue(Out, Property->ValueProp, Helper.GetValuePtr(Index));
			Out += TEXT(")");
		}
		Out += TEXT(")");
	}

	void AppendObject(FString& Out, const FObjectPropertyBase* Property, const void* Value)
	{
		if (Property->IsA<FSoftObjectProperty>())
		{
			AppendPath(Out, static_cast<const FSoftObjectPtr*>(Value)->ToSoftObjectPath());
			return;
		}
		const UObject* Object = Property->GetObjectPropertyValue(Value);
		if (!Object)
		{
			Out += TEXT("None");
			return;
		}
		AppendQuoted(Out, Object->GetPathName());
	}

	// Follows the same order of type tests as ImportByType, so that a value is written in the form
	// its reader expects; a type added to one needs a branch in the other. A property matching no
	// branch appends nothing.
	void AppendValue(FString& Out, const FProperty* Property, const void* Value)
	{
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			Out += Bool->GetPropertyValue(Value) ? TEXT("True") : TEXT("False");
		}
		else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
		{
			AppendNumeric(Out, Numeric, Value);
		}
		else if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
		{
			AppendEnum(Out, Enum->GetEnum(), Enum->GetUnderlyingProperty()->GetSignedIntPropertyValue(Value));
		}
		else if (Property->IsA<FNameProperty>())
		{
			AppendQuoted(Out, static_cast<const FName*>(Value)->ToString());
		}
		else if (Property->IsA<FStrProperty>())
		{
			AppendQuoted(Out, *static_cast<const FString*>(Value));
		}
		else if (Property->IsA<FTextProperty>())
		{
			AppendText(Out, *static_cast<const FText*>(Value));
		}
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			AppendStruct(Out, Struct->Struct, Value);
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			AppendList(Out, [&](auto&& Visit)
			{
				for (int32 Index = 0; Index < Helper.Num(); ++Index)
				{
					Visit(Array->Inner, Helper.GetRawPtr(Index));
				}
			});
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper Helper(Set, Value);
			AppendList(Out, [&](auto&& Visit)
			{
				for (int32 Index = 0; Index < Helper.Num(); ++Index)
				{
					Visit(Set->ElementProp, Helper.GetElementPtr(Index));
				}
			});
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			AppendMap(Out, Map, Value);
		}
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
		{
			AppendObject(Out, Object, Value);
		}
	}
}

// Returns false, with the target unchanged, for a null argument, a malformed text or a value out
// of range. On success the whole value is replaced: struct fields the text leaves out take their
// defaults, not what the target held before.
bool ImportPropertyText(const FProperty* Property, const FString& Text, void* ValuePtr)
{
	if (!Property || !ValuePtr)
	{
		return false;
	}
	// Read into a fresh default value first, so a text that fails half-way leaves the target as it was.
	FScopedPropertyValue Imported(Property);
	FTextReader Reader(Text);
	// The end check refuses leftovers after a complete value, as in `(1,2) x`; trailing spaces are
	// allowed.
	if (!ImportValue(Property, Reader, Imported.Get(), EValueContext::Whole) || !Reader.IsAtEnd())
	{
		return false;
	}
	Property->CopySingleValue(ValuePtr, Imported.Get());
	return true;
}

// A null property or value gives an empty string, not an error.
FString ExportPropertyText(const FProperty* Property, const void* ValuePtr)
{
	FString Out;
	if (Property && ValuePtr)
	{
		AppendValue(Out, Property, ValuePtr);
	}
	return Out;
}
