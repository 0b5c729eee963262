#include "messages/MessageSets.h"

// European Portuguese error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_pt_PT(MessageMap& /*messages*/) {}
