// Keeps the support library non-empty; shared fixtures live beside it.
namespace ve::test {
int support_library_anchor = 0;
}
