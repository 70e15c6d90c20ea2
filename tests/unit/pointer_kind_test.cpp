// The kind of pointer that made a press or a release, as the hook reads it
// from the event's extra information and as Qpad reads it back from the
// posted message.

#include <gtest/gtest.h>

#include "protocol/hook_protocol.h"

namespace qpad::hook {
namespace {

TEST(PointerKind, ReadFromTheExtraInformationByItsSignature) {
  const struct {
    uint64_t extraInfo;
    PointerKind kind;
  } cases[] = {
      {0, PointerKind::Mouse},
      {0xFF515700, PointerKind::Pen},
      {0xFF515780, PointerKind::Touch},
      {0xFF515701, PointerKind::Pen},  // the low bits besides 0x80 say nothing of the kind
      {0xFF5157FF, PointerKind::Touch},
      {0x12345678, PointerKind::Mouse},  // a foreign program's own value
      {0xFF515600, PointerKind::Mouse},  // one bit off the signature
      {0x7F515780, PointerKind::Mouse},
      {0x00515780, PointerKind::Mouse},
      {0x1FF515780, PointerKind::Touch},  // only the low 32 bits are compared, as Windows does
  };
  for (const auto& c : cases) EXPECT_EQ(PointerKindOf(c.extraInfo), c.kind) << std::hex << c.extraInfo;
}

TEST(PointerKind, ReadBackFromThePostedParameterWithAnythingUnknownAMouse) {
  const struct {
    int64_t param;
    PointerKind kind;
  } cases[] = {{0, PointerKind::Mouse}, {1, PointerKind::Pen},    {2, PointerKind::Touch},
               {3, PointerKind::Mouse}, {-1, PointerKind::Mouse}, {0xFF515780, PointerKind::Mouse}};
  for (const auto& c : cases) EXPECT_EQ(PointerKindFromParam(c.param), c.kind) << c.param;
  for (PointerKind kind : {PointerKind::Mouse, PointerKind::Pen, PointerKind::Touch})
    EXPECT_EQ(PointerKindFromParam(static_cast<int64_t>(kind)), kind);
}

}  // namespace
}  // namespace qpad::hook
