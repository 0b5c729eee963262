#include "messages/MessageSets.h"

// Japanese web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_ja_JP(MessageMap& /*messages*/) {}
