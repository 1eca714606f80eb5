#pragma once
// The launch record: the user and the target table a table view starts with. It travels as
// the hex text of its 124 bytes (two digits a byte, either case), 248 characters in all.
// Layout (little-endian, no padding; the struct matches it on the little-endian targets):
//   0 i32 iGameID        4 i32 iLoginMode     8 i32 iUserID
//   12 char[60] szUserInfo (text of at most 35 characters, terminated)
//   72 char[20] szUserString (terminated)
//   92 i32 iResultValueA  96 i32 iLaunchValueA  100 i32 iLaunchValueB
//   104 20 bytes not read
// Texts from a record are outside input: readers copy them bounded by their field sizes.
#include <cstddef>
#include <cstdint>

struct UserLoginData {
    int32_t iGameID;
    int32_t iLoginMode;
    int32_t iUserID;
    char szUserInfo[60];
    char szUserString[20];
    int32_t iResultValueA;
    int32_t iLaunchValueA;
    int32_t iLaunchValueB;
    char szReserved[20];
};

static_assert(sizeof(UserLoginData) == 124, "the launch record is 124 bytes");
static_assert(offsetof(UserLoginData, szUserString) == 72, "launch record layout");
static_assert(offsetof(UserLoginData, iLaunchValueB) == 100, "launch record layout");
