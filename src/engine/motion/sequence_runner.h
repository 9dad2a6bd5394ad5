// Steps every started sequence. Only the engine includes this.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/motion/sequence.h"
#include "engine/scene/node.h"

namespace zv {

struct SequenceRun {
  bool Over() const;

  Node owner;
  unsigned epoch = 0;
  Sequence root;
  Sequence::Frame current;  // the innermost awaited sequence
  bool ended = false;

  bool waiting = false;
  Wait wait;
  uint64_t waitFrame = 0;
  double wakeAt = 0;
  // How long after its time the last wait ended. The next wait is that much shorter, so a timeline does not drift.
  double lateBy = 0;
};

class SequenceRunner {
 public:
  RunningSequence Start(const Node& owner, Sequence sequence);
  void Step();
  // Frees the sequences that are over. Never called from inside one.
  void Sweep();
  int Count() const { return static_cast<int>(m_Runs.size()); }

 private:
  std::vector<std::shared_ptr<SequenceRun>> m_Runs;
};

}  // namespace zv
