#include "messages/MessageSets.h"

// Korean web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_ko_KR(MessageMap& /*messages*/) {}
